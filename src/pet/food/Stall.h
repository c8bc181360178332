// A stall of the market: the level that opens it, and what it sells for what.
#pragma once

#include "engine/resources/Data.h"
#include "platform/Preferences.h"

namespace zib {

enum class Payment { Video, Coins, Diamonds };
enum class Potion { Energy, Food, All, Baby, Adult };

struct FoodItem {
  std::string Picture() const { return "Food/" + key; }
  bool IsEndless() const { return potion == Potion::Energy; }
  // The units in stock, as the player reads them.
  std::string Count(const Preferences& prefs) const;

  // The saved key that counts the units in stock.
  std::string key;
  Payment payment;
  int price = 0;
  std::optional<Potion> potion;
};

struct Stall {
  explicit Stall(const Data& data);

  std::string TitleKey() const { return name + " stall"; }
  bool SellsPotions() const { return items.front().potion.has_value(); }

  std::string name;
  int levelRequired;
  std::vector<FoodItem> items;
};

std::vector<Stall> ReadStalls(const Data& market);

}  // namespace zib
