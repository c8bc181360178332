/*
 * Builds the rooms' decoration, then a catalogue page for each room with a tab per element, and
 * last the shop that leads to them.
 */
#include "home/Home.h"

#include "engine/Engine.h"
#include "wardrobe/screens/Tabs.h"

namespace zib {

Home BuildHome(Wardrobe& wardrobe) {
  Scene& scene = wardrobe.pet.hub.loader.GetScene();
  Object& rules = scene.Root().AddChild({.name = "Home"});
  RoomSets& sets = rules.Add<RoomSets>(wardrobe, rules, scene.GetEngine().resources.Read("data/rooms"));
  for (const Room room : allRooms) {
    std::vector<TabDef> tabs;
    // The RoomSets constructor has to run before this: it sets `livingSky`, which decides the
    // badge.
    for (const Handle<DecorElement>& element : sets.Elements(room))
      tabs.push_back({.catalogue = *element, .hasBadge = element.Get() == wardrobe.notifs->livingSky.Get()});
    sets.decoPages[room] = AddCataloguePage(wardrobe, "deco", tabs);
  }
  return {sets, BuildShop(wardrobe, sets)};
}

}  // namespace zib
