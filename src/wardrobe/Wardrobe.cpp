/*
 * Builds the wardrobe from the rules up: three components on one object, then the tabs, then the
 * item card, whose panel closes the set.
 */
#include "wardrobe/Wardrobe.h"

#include "engine/Engine.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"
#include "wardrobe/ItemPanel.h"
#include "wardrobe/NotifsManager.h"
#include "wardrobe/screens/DressingScreens.h"
#include "wardrobe/screens/ItemCard.h"

namespace zib {

Wardrobe& BuildWardrobe(Pet& pet, WardrobeState& state) {
  Scene& scene = pet.hub.loader.GetScene();
  Wardrobe& wardrobe = scene.Keep<Wardrobe>(pet, state, Clothes(scene.GetEngine().resources));
  Object& rules = scene.Root().AddChild({.name = "Wardrobe"});
  wardrobe.custom = rules.Add<Custom>(wardrobe);
  wardrobe.notifs = rules.Add<NotifsManager>(wardrobe);
  wardrobe.dressing = rules.Add<DressingRoom>(wardrobe, rules);
  // The tabs dereference `custom`, `notifs` and `dressing` while they are built, so these three
  // handles must be set by now.
  BuildDressingScreens(wardrobe);
  wardrobe.panel = BuildItemCard(wardrobe);
  return wardrobe;
}

}  // namespace zib
