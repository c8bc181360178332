/*
 * Reads a catalogue's data file into a list of items, and works out the diamond prices derived
 * from them. The constructor passes the records one by one to ReadItem, which checks the fields
 * and their ranges, so a bad record is reported on loading. An item's position is its identity:
 * saved looks store that index, and index 0 is kept for nothing.
 */
#include "wardrobe/ItemList.h"

#include <fmt/core.h>

#include <algorithm>

namespace zib {
namespace {

constexpr float diamondsPerCoin = 0.03f;
constexpr float earlyMarkUp = 1.5f;
constexpr int coinsPerDiamond = 50;
// These bounds must match the blend shapes of the dress mesh, where the dresser starts its cuts at
// shape 2.
constexpr int firstCut = 2;
constexpr int lastCut = 5;

// A field that is present must be at least `least`, which the callers set to 1 or more, so a
// result of 0 can only mean that it is absent.
int IntOrZero(const Data& def, std::string_view field, int least,
              int most = std::numeric_limits<int>::max()) {
  const auto value = def.Find(field);
  return value ? value->Int(least, most) : 0;
}

void ReadPart(Item& item, const Data& part) {
  // The names are bound to the item's own flags, so a match writes straight into it. The extra has
  // a flag outside the slots.
  const std::pair<std::string_view, bool&> parts[] = {{"shoes", item.has[Category::Shoes]},
                                                      {"collar", item.has[Category::Collars]},
                                                      {"glasses", item.has[Category::Glasses]},
                                                      {"hat", item.has[Category::Hats]},
                                                      {"extra", item.extra}};
  for (const auto& [name, has] : parts) {
    if (name != part.String()) continue;
    has = true;
    return;
  }
  part.Fail("must be shoes, collar, glasses, hat or extra");
}

Item ReadItem(const Data& def) {
  def.AllowOnly({"level", "coins", "diamonds", "free", "mission", "boost", "dress", "hidesEars", "parts",
                 "hair", "hairColor", "isAbo"});
  const auto isGiven = [&def](std::string_view field) { return def.Find(field).has_value(); };
  // With exactly one way to get the item, its fields cannot contradict: free gives -1 coins, while
  // a mission leaves both prices at 0.
  if (std::ranges::count_if(std::array{"coins", "diamonds", "free", "mission"}, isGiven) != 1)
    def.Fail("must have exactly one of coins, diamonds, free and mission");

  Item item{.itemName = def.Key(),
            .levelRequired = def["level"].Int(1),
            .priceCoin = def.Bool("free", false) ? -1 : IntOrZero(def, "coins", 1),
            .priceDiamond = IntOrZero(def, "diamonds", 1),
            .levelBoost = def.Float("boost", 0),
            .surprise = IntOrZero(def, "mission", 1, ItemList::missionCount),
            .dress = IntOrZero(def, "dress", firstCut, lastCut),
            .hidesEars = def.Bool("hidesEars", false),
            .hairs = IntOrZero(def, "hair", 1),
            .hairsColor = IntOrZero(def, "hairColor", 1),
            .isAbo = def.Bool("isAbo", false)};
  if (item.isAbo && item.levelBoost != 0) def["boost"].Fail("would be gained at every wearing");
  // Set on every item, though only costumes have their slots read.
  item.has[Category::Outfits] = true;
  item.has[Category::Hairs] = item.hairs != 0;
  for (const Data& part : def.Items("parts")) ReadPart(item, part);
  return item;
}

}  // namespace

int Item::EarlyUnlockPrice() const {
  // The cast drops the fraction: 250 coins give 1 + 7.5, so 8 diamonds, and 5 diamonds give 7.5,
  // so 7. A free item's -1 gives 0.97, so 0.
  return static_cast<int>(priceCoin != 0 ? 1 + static_cast<float>(priceCoin) * diamondsPerCoin
                                         : static_cast<float>(priceDiamond) * earlyMarkUp);
}

// Lacking 120 coins costs 120 / 50 + 1 = 3 diamonds. The division drops the remainder, and the 1
// added covers it.
int Item::MakeUpPrice(int coins) const { return (priceCoin - coins) / coinsPerDiamond + 1; }

ItemList::ItemList(const Resources& resources, std::string_view name, int firstShown) : items(1) {
  const Data file = resources.Read(fmt::format("data/catalogues/{}", name));
  for (const Data& def : file.Members()) {
    // Count includes item 0, so the first record must end in 1, the next in 2. This catches a gap
    // or a swap, which would shift the indices that saves refer to.
    if (const std::string expected = fmt::format("{}{}", name, Count()); def.Key() != expected)
      def.Fail("must be called " + expected);
    items.push_back(ReadItem(def));
  }
  // The list starts with item 0 in it, so a count of 1 means an empty file.
  if (Count() < 2) file.Fail("has no items");
  if (Count() <= firstShown) file.Fail(fmt::format("has no item {}, where its tab begins", firstShown));
}

std::optional<int> ItemList::Find(int Item::*field, int value) const {
  // Starts at 1 so that item 0, whose numbers are 0, is never found.
  for (int k = 1; k < Count(); ++k) {
    if ((*this)[k].*field == value) return k;
  }
  return {};
}

}  // namespace zib
