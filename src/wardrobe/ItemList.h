// What one catalogue sells: a file of assets/data/catalogues.
#pragma once

#include "engine/resources/Resources.h"
#include "wardrobe/Category.h"

namespace zib {

struct Item {
  // The key of its name's text.
  std::string itemName;
  int levelRequired = 0;
  // Below 0 the item is free; at 0 it is paid in diamonds.
  int priceCoin = 0;
  int priceDiamond = 0;
  // The percent that getting it adds to the experience boost.
  float levelBoost = 0;
  // The mission that unlocks it, or 0.
  int surprise = 0;

  // The blend shape that cuts its dress, or 0 without one.
  int dress = 0;
  // Its hat is a hood or a helmet that the ears would poke through.
  bool hidesEars = false;

  // The rest is for costumes: the slots that one fills, and whether it can be worn without being owned.
  PerCategory<bool> has{};
  bool extra = false;
  int hairs = 0;
  int hairsColor = 0;
  bool isAbo = false;

  bool IsFree() const { return priceCoin < 0; }
  bool HasPrice() const { return priceCoin > 0 || priceDiamond > 0; }
  // The diamonds that buy it before its level is reached.
  int EarlyUnlockPrice() const;
  // The diamonds that make up for the coins which that balance lacks.
  int MakeUpPrice(int coins) const;
};

class ItemList {
 public:
  static constexpr int missionCount = 32;

  // Item 0 stands for nothing; the file's records are the items from 1 on, as far as `firstShown` at least.
  ItemList(const Resources& resources, std::string_view name, int firstShown = 1);

  const Item& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(items.size()); }
  // The first item whose `field` has that value.
  std::optional<int> Find(int Item::*field, int value) const;

 private:
  std::vector<Item> items;
};

}  // namespace zib
