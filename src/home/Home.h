// The home of one home scene: its rooms' decoration, and the shop that leads to all that can be bought.
#pragma once

#include "home/RoomSets.h"
#include "home/screens/ShopMenu.h"

namespace zib {

struct Home {
  RoomSets& sets;
  ShopMenu& shop;
};

Home BuildHome(Wardrobe& wardrobe);

}  // namespace zib
