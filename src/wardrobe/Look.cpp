/*
 * Loads and saves a look and applies the rules for swapping its items. A slot shows either the
 * player's item or, when isCostumes is set, whatever the costume has for it. Wear and WearCostume
 * change what will be kept, while TryCostume only prepares a look to be shown.
 */
#include "wardrobe/Look.h"

#include <fmt/core.h>

#include <utility>

namespace zib {
namespace {

constexpr auto hairsColorKey = "Character_Custom_HairsColorInit";

std::string WornKey(Category category) { return fmt::format("Character_Custom_{}Init", WordOf(category)); }
std::string HeldKey(Category slot) { return fmt::format("Character_Custom_IsCostumes{}Init", WordOf(slot)); }

}  // namespace

Look Look::Load(const Preferences& prefs, const Clothes& clothes) {
  Look look{.hairsColor = prefs.Int(hairsColorKey)};
  for (const Category category : allCategories) {
    const int starting = CanBeEmpty(category) ? 0 : 1;
    const int stored = prefs.Int(WornKey(category));
    // A category that cannot be empty starts at 1, so a stored 0 becomes 1, as does an index past
    // the end.
    look.item[category] = stored >= starting && stored < clothes[category].Count() ? stored : starting;
  }
  for (const Category slot : costumeSlots) look.isCostumes[slot] = prefs.Int(HeldKey(slot)) != 0;
  return look;
}

// `saved` must be what the preferences hold now, or a changed value could be skipped. isUndressed
// is not written.
void Look::Save(Preferences& prefs, const Look& saved) const {
  for (const Category category : allCategories) {
    if (item[category] != saved.item[category]) prefs.SetInt(WornKey(category), item[category]);
    if (isCostumes[category] != saved.isCostumes[category])
      prefs.SetInt(HeldKey(category), isCostumes[category]);
  }
  if (hairsColor != saved.hairsColor) prefs.SetInt(hairsColorKey, hairsColor);
}

void Look::Wear(Category category, int index) {
  item[category] = index;
  isCostumes[category] = false;
}

void Look::WearCostume(int index, const Item& costume) {
  // Compared before the index is replaced at the end; later it would be false every time.
  const bool isAnother = index != item[Category::Costumes];
  for (const Category slot : costumeSlots) {
    // Wearing the same costume again leaves what the player put on over its parts.
    const bool claims = slot == Category::Outfits || (costume.has[slot] ? isAnother : !isCostumes[slot]);
    // A costume without a hat still claims that slot, so the player's hat comes off.
    if (!claims) continue;
    isCostumes[slot] = true;
    item[slot] = 0;
    if (slot == Category::Hairs && costume.has[slot]) hairsColor = costume.hairsColor;
  }
  item[Category::Costumes] = index;
}

void Look::TryCostume(int index) {
  // exchange returns the former index. Unlike WearCostume, the items in claimed slots are kept;
  // the flags alone hide them.
  const bool isAnother = std::exchange(item[Category::Costumes], index) != index;
  for (const Category slot : costumeSlots) isCostumes[slot] |= isAnother || slot == Category::Outfits;
}

}  // namespace zib
