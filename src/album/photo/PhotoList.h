// The studio's backdrops, props and poses, and what a shot costs and pays, from data/photo.json.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

struct Backdrop {
  // Living-room items by element, such as "Carpet"; an element not named is left out.
  std::map<std::string, int, std::less<>> items;
  // A picture behind the pet, over the sky, or none.
  std::string picture;
};

struct PhotoList {
  explicit PhotoList(const Data& data);

  int price;
  float joy;
  int points;
  int shareDiamonds;
  // Numbered from 1; the player's own room is not among them.
  std::vector<Backdrop> backdrops;
  int propCount;
  int poseCount;
};

}  // namespace zib
