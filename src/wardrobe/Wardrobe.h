// The wardrobe of one home scene: its components, and what it sets off further up.
#pragma once

#include "pet/Pet.h"
#include "wardrobe/Clothes.h"

namespace zib {

class Catalogue;
class Custom;
class DressingRoom;
class ItemPanel;
class NotifsManager;

// What lasts for the whole run.
struct WardrobeState {
  // First acquisitions whose experience is still to be paid.
  int isLevelUp = 0;
};

struct Wardrobe {
  Pet& pet;
  WardrobeState& state;
  const Clothes clothes;

  Handle<Custom> custom;
  Handle<ItemPanel> panel;
  Handle<DressingRoom> dressing;
  Handle<NotifsManager> notifs;
  // The thirteen categories, and the decoration elements once they are built.
  std::vector<Handle<Catalogue>> catalogues;

  // With the `customName` of the catalogue whose browsed item is to be granted for nothing.
  Signal<std::string_view> freeItemWanted;
};

// Adds the wardrobe's rules and screens to the home scene, which keeps the result.
Wardrobe& BuildWardrobe(Pet& pet, WardrobeState& state);

}  // namespace zib
