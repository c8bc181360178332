/*
 * Opens the wardrobe and then each room's decoration by taps, and passes their catalogues to a
 * callback one after another. The taps only change screens; the catalogue itself is chosen
 * directly through Custom. The walk must start where room.shop can be tapped.
 */
#include "playtest/EveryCatalogue.h"

#include "home/RoomSets.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

Playtest& OpenShop(Playtest& game, std::string_view tile) {
  return game.Tap("room.shop").Wait(0.5).Tap("shop." + std::string(tile)).Wait(0.5);
}

void Open(Playtest& game, Catalogue& catalogue, const std::function<void(Catalogue&)>& browse) {
  game.Find<Custom>().Select(catalogue, 1);
  browse(catalogue);
}

}  // namespace

void ForEveryCatalogue(Playtest& game, const std::function<void(Catalogue&)>& browse) {
  OpenShop(game, "dressing");
  for (const Category category : allCategories) Open(game, game.Find<DressingRoom>()[category], browse);
  game.Tap("dressing.back");
  for (const auto& [room, button] : {std::pair{Room::Kitchen, "room.kitchen"},
                                     {Room::Bathroom, "room.bathroom"},
                                     {Room::Bedroom, "room.bedroom"},
                                     {Room::Living, "room.living"}}) {
    // The first wait lets the shop closed in the round before, or the wardrobe, go away before the
    // room button is tapped.
    OpenShop(game.Wait(0.5).Tap(button).Wait(0.5), "deco");
    for (const Handle<DecorElement>& element : game.Find<RoomSets>().Elements(room))
      Open(game, *element, browse);
    game.Tap("deco.back");
  }
}

}  // namespace zib
