// The draws that invent a visitor: its level, boost and likes, its needs, its look and its home.
#pragma once

#include "engine/core/Random.h"
#include "pet/PetState.h"
#include "visit/VisitState.h"
#include "wardrobe/Clothes.h"

namespace zib::visitor {

inline constexpr int highestLevel = 99;
// The last growth stage that a visitor reaches.
inline constexpr int oldestStage = 8;

// From 1 to 99: half the visitors are below 25, and one in sixteen is 75 or more.
int DrawLevel(Random& random);
int DrawBoost(Random& random, int level);
int DrawLikes(Random& random, int level, int boost);
int StageOf(int level);

// Food from 0 to 1.2, the others from 0 to 1, by one of four profiles.
Needs DrawNeeds(Random& random);

// Writes into `look` what is accepted, and leaves the rest as an earlier draw left it.
void DrawLook(Random& random, int level, const Clothes& clothes, Look& look);

// One room's elements, the first of which leads the others to its theme.
struct RoomCatalogue {
  struct Element {
    std::string name;
    const ItemList* items;
  };
  std::vector<Element> elements;
};

// Each room is either of the leading element's theme, with now and then a piece of another, or mixed.
void DrawHome(Random& random, int level, const std::vector<RoomCatalogue>& rooms,
              std::map<std::string, int>& decor);

}  // namespace zib::visitor
