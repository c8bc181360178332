/*
 * Reads the market's data into stalls. A record with potions becomes a potion stall and one
 * without becomes a food stall; either way the item keys made here also serve as stock keys and
 * picture names.
 */
#include "pet/food/Stall.h"

#include <fmt/core.h>

#include <array>

namespace zib {
namespace {

constexpr int itemsPerTier = 2;
// In the order of Potion.
constexpr std::array potionKeys{"PotionEnergy", "PotionFood", "PotionAll", "PotionBaby", "PotionAdult"};

std::vector<FoodItem> ReadFoods(const Data& stall) {
  stall.AllowOnly({"name", "level", "price2", "price3"});
  const int price2 = stall["price2"].Int(1);
  const std::pair<Payment, int> tiers[] = {
      {Payment::Video, 0}, {Payment::Coins, price2}, {Payment::Coins, stall["price3"].Int(price2)}};
  std::vector<FoodItem> foods;
  for (const auto& [payment, price] : tiers) {
    // Numbers run on across the tiers: 1 and 2 cost a video, 3 and 4 price2, 5 and 6 price3. The
    // stand's columns rely on this order.
    for (int n = 0; n < itemsPerTier; ++n)
      foods.push_back({fmt::format("{}{}", stall["name"].String(), foods.size() + 1), payment, price});
  }
  return foods;
}

std::vector<FoodItem> ReadPotions(const Data& stall) {
  stall.AllowOnly({"name", "level", "potions"});
  std::vector<FoodItem> potions;
  potions.reserve(std::size(potionKeys));
  for (const char* key : potionKeys)
    potions.push_back({key, Payment::Diamonds, stall["potions"][key].Int(1), Potion(potions.size())});
  return potions;
}

}  // namespace

std::string FoodItem::Count(const Preferences& prefs) const {
  return IsEndless() ? "X" : std::to_string(prefs.Int(key));
}

Stall::Stall(const Data& data)
    : name(data["name"].String()),
      levelRequired(data["level"].Int(1)),
      items(data.Find("potions") ? ReadPotions(data) : ReadFoods(data)) {}

std::vector<Stall> ReadStalls(const Data& market) {
  const std::vector<Data> records = market["stalls"].Items();
  // Market takes remainders by the number of stalls, so an empty list is not acceptable.
  if (records.empty()) market["stalls"].Fail("must hold a stall");
  return {records.begin(), records.end()};
}

}  // namespace zib
