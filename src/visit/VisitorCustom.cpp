/*
 * Creates a room's furniture on entry and destroys it on leaving, using the items that the draw
 * left in the visit's state. The draw has to be done before a room is created, since a piece
 * without an entry gets its first item. A flag for each room makes repeated calls to Create or
 * Destroy harmless.
 */
#include "visit/VisitorCustom.h"

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr int firstItem = 1;

}  // namespace

std::vector<visitor::RoomCatalogue> VisitorCustom::Catalogues() const {
  std::vector<visitor::RoomCatalogue> catalogues;
  // The order matters: DrawHome matches rooms to the columns of its patterns by position.
  for (const Room room : {Room::Living, Room::Bedroom, Room::Bathroom, Room::Kitchen}) {
    visitor::RoomCatalogue& catalogue = catalogues.emplace_back();
    for (const VisitorDecor& decor : rooms[room])
      catalogue.elements.push_back({decor.place.Name(), &decor.items});
  }
  return catalogues;
}

void VisitorCustom::Create(Room room) {
  if (std::exchange(isCreated[room], true)) return;
  const auto& drawn = visitor.state.decor;
  for (VisitorDecor& decor : rooms[room]) {
    // Quit clears the flags but leaves the handles, so a piece may still stand here; it is kept
    // and not doubled.
    if (decor.prefab) continue;
    const auto item = drawn.find(decor.place.Name());
    decor.prefab = GetScene().Instantiate(
        decor.place.Template(item != drawn.end() ? item->second : firstItem), *decor.parent);
  }
}

void VisitorCustom::Destroy(Room room) {
  if (!std::exchange(isCreated[room], false)) return;
  for (VisitorDecor& decor : rooms[room]) {
    // Empties the handle before the object goes, so that a later Create builds the piece anew.
    if (decor.prefab) std::exchange(decor.prefab, {})->Destroy();
  }
  GetEngine().resources.UnloadUnused();
}

void VisitorCustom::Enter(Room room) {
  if (room != current) {
    Destroy(current);
    for (const Handle<Object>& layer : {layers[current].behind, layers[current].before}) layer->Hide();
    current = room;
  }
  Create(room);
  for (const Handle<Object>& layer : {layers[room].behind, layers[room].before}) layer->Show();
  // Raised last, when Current() already answers the new room and its furniture exists. Entering
  // the room that is already current raises it too.
  roomEntered.Raise(room);
}

}  // namespace zib
