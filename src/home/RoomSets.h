// Builds and tears down each room's five decoration elements, which exist only while the room is shown.
#pragma once

#include "home/DecorElement.h"

namespace zib {

class RoomSets : public Component {
 public:
  // Adds every element to `rules`, and its anchor to the home screen.
  RoomSets(Wardrobe& wardrobe, Object& rules, const Data& rooms);

  void Create(Room room);
  void Destroy(Room room);

  // From the back of the room to the front.
  const std::vector<Handle<DecorElement>>& Elements(Room room) const { return sets[room]; }

  // Opens the decoration of the room on screen, with no element chosen.
  void DecoOpen();
  // Goes to the living room and opens its decoration at that sky.
  void DecoLivingOpen(int sky);

  // Moves the room on screen up by that much, with the pet, to leave it in sight above a screen's tray.
  void LiftRoom(float height);

  // Set by the screens' set-up.
  PerRoom<Handle<Object>> decoPages;

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitDeco();

  Wardrobe& wardrobe;
  Pet& pet;
  PerRoom<std::vector<Handle<DecorElement>>> sets;
};

}  // namespace zib
