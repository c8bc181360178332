#include "home/RoomSets.h"

#include <fmt/core.h>

namespace zib {
namespace {

constexpr int startingItem = 1;

}  // namespace

RoomSets::RoomSets(Hub& hub, const Data& rooms) : shell(hub.shell), themes(rooms["themes"].Int(1)) {
  const auto defs = rooms["rooms"].Items(allRooms.size());
  for (const Room room : allRooms) {
    const Data& def = defs[static_cast<std::size_t>(room)];
    def.AllowOnly({"name", "behindPet", "beforePet"});
    Set& set = sets[room] = {.name = def["name"].String()};
    const auto addAnchors = [&](std::string_view layer, Object& parent) {
      for (const Data& element : def.Items(layer)) {
        set.elements.push_back({element.String(), parent.AddChild({.name = element.String()})});
      }
    };
    addAnchors("behindPet", *hub.screen.roomBG[room]);
    addAnchors("beforePet", *hub.screen.roomMenu[room]);
  }
}

void RoomSets::OnStart() {
  if (!shell.isTutoEnable) Create(Room::Living);
}

std::string RoomSets::EquippedTemplate(Room room, std::string_view element) const {
  const std::string& name = sets[room].name;
  const int equipped = shell.prefs.Int(fmt::format("{}_Custom_{}Init", name, element));
  const int item = equipped >= startingItem && equipped <= themes ? equipped : startingItem;
  return fmt::format("Custom/{0}/{1}/{1}_{2}", name, element, item);
}

void RoomSets::Create(Room room) {
  if (std::exchange(shell.isRoomCreated[room], true)) return;
  for (const Element& element : sets[room].elements) {
    GetScene().Instantiate(EquippedTemplate(room, element.name), *element.parent);
  }
}

void RoomSets::Destroy(Room room) {
  if (!std::exchange(shell.isRoomCreated[room], false)) return;
  for (const Element& element : sets[room].elements) element.parent->DestroyChildren();
  GetEngine().resources.UnloadUnused();
}

}  // namespace zib
