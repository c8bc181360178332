/*
 * Binds one category of clothes to the pet, so that browsing tries an item on and acquiring it
 * puts it on for good. Both start from the worn look, change one thing and hand the result to the
 * dressing room, which draws it and, for wearing, saves it.
 */
#include "wardrobe/DressingCatalogue.h"

#include <fmt/core.h>

#include "pet/AnimationManager.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

constexpr auto collarBoughtKey = "TutoBonus";

// The save keys are built from the category's word, so changing a word would lose what players own
// and have seen.
CatalogueDef DefOf(Category category) {
  const std::string word(WordOf(category));
  return {.customName = word,
          .ownedKey = "Character_Custom_" + word,
          .seenKey = "Notifs_" + word,
          .counterKey = "fashion",
          .canBeEmpty = CanBeEmpty(category),
          .firstShown = FirstShown(category)};
}

}  // namespace

DressingCatalogue::DressingCatalogue(Wardrobe& wardrobe, Category category)
    : Catalogue(wardrobe, DefOf(category), wardrobe.clothes[category]), category(category) {}

std::string DressingCatalogue::Thumbnail(int index) const {
  return fmt::format("Character/Thumbs/{0}/{0}{1}", def.customName, index);
}

int DressingCatalogue::ItemInit() const {
  const Look& worn = wardrobe.dressing->Worn();
  // A costume under an outfit of the player's own does not count as worn.
  const bool isCovered = category == Category::Costumes && !worn.isCostumes[Category::Outfits];
  return isCovered ? 0 : worn.item[category];
}

void DressingCatalogue::Preview(int index) {
  // Starting from the worn look, not the one shown, keeps successive previews from piling up.
  Look tried = wardrobe.dressing->Worn();
  category == Category::Costumes ? tried.TryCostume(index) : tried.Wear(category, index);
  wardrobe.dressing->Try(tried);
}

void DressingCatalogue::EndPreview() { wardrobe.dressing->ReInitCustom(); }

void DressingCatalogue::PutInPlace(int index) {
  Look look = wardrobe.dressing->Worn();
  // A costume also needs its record, which tells the slots it fills and its hair colour.
  category == Category::Costumes ? look.WearCostume(index, items[index]) : look.Wear(category, index);
  wardrobe.dressing->Wear(look);
  wardrobe.pet.animation->PurchaseDressing();
}

bool DressingCatalogue::AwaitsFirstCollar() const {
  return category == Category::Collars && prefs.Int(collarBoughtKey) != 1;
}

void DressingCatalogue::OnFirstAcquisition(const Item& item) {
  // Only a collar with a price ends the wait; one got as a present leaves the key unset.
  if (AwaitsFirstCollar() && item.HasPrice()) prefs.SetInt(collarBoughtKey, 1);
}

}  // namespace zib
