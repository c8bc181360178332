// The visitor's four rooms: each room's furniture, from the home's catalogues, exists only while it is shown.
#pragma once

#include "home/DecorElement.h"
#include "visit/Visitor.h"
#include "visit/VisitorDraws.h"

namespace zib {

// One piece of a room, such as its wall, placed by its drawn item under its anchor.
struct VisitorDecor {
  DecorElementDef place;
  const ItemList& items;
  Handle<Object> parent;
  Handle<Object> prefab;
};

// A room on screen: its furniture behind the visitor and before it.
struct VisitorRoomLayers {
  Handle<Object> behind;
  Handle<Object> before;
};

class VisitorCustom : public Component {
 public:
  VisitorCustom(Visitor& visitor, PerRoom<std::vector<VisitorDecor>> rooms, PerRoom<VisitorRoomLayers> layers)
      : visitor(visitor), rooms(std::move(rooms)), layers(std::move(layers)) {}

  // In the order of the home's draw: living room, bedroom, bathroom and kitchen.
  std::vector<visitor::RoomCatalogue> Catalogues() const;

  void Create(Room room);
  void Destroy(Room room);
  // Leaves the room on screen for another.
  void Enter(Room room);
  Room Current() const { return current; }
  // The visit is left, and its rooms with it.
  void Quit() { isCreated = {}; }

  Signal<Room> roomEntered;

 private:
  void OnStart() override { Create(Room::Living); }

  Visitor& visitor;
  PerRoom<std::vector<VisitorDecor>> rooms;
  PerRoom<VisitorRoomLayers> layers;
  PerRoom<bool> isCreated{};
  Room current = Room::Living;
};

}  // namespace zib
