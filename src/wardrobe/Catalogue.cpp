/*
 * Carries one list's items from browsing to being in place. Show previews an item and puts its
 * card on the panel; Purchase then grants it, makes an offer that Unlock can take up, or points at
 * what is lacking. Every successful way ends in Grant, which records ownership, places the item
 * and rewards a first acquisition. Ownership and what has been seen are kept in the preferences
 * under a stem and the item's number, while the browsed item and the offer last only in memory.
 */
#include "wardrobe/Catalogue.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/levels/LevelManager.h"
#include "wardrobe/Custom.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

std::string Key(std::string_view stem, int number) { return fmt::format("{}{}", stem, number); }

}  // namespace

Catalogue::Catalogue(Wardrobe& wardrobe, CatalogueDef def, const ItemList& items)
    : def(std::move(def)),
      items(items),
      wardrobe(wardrobe),
      prefs(wardrobe.pet.shell.prefs),
      loader(wardrobe.pet.hub.loader) {
  wardrobe.catalogues.emplace_back(*this);
}

void Catalogue::OnCreate() {
  std::vector<std::string_view> names;
  // Item 0 stands for nothing, so its name is not compared.
  for (int k = 1; k < items.Count(); ++k) names.push_back(items[k].itemName);
  GetEngine().localization.RefuseTwins(names);
}

// Item 0 counts as owned without a key, so taking something off is never a first acquisition.
bool Catalogue::IsOwned(int index) const { return index == 0 || prefs.Int(Key(def.ownedKey, index)) != 0; }

bool Catalogue::IsMissionOpen(const Item& item) const {
  return item.surprise != 0 && prefs.Int(Key("Mission", item.surprise)) != 1;
}

bool Catalogue::IsNew(int index) const {
  return !IsLevelLocked(items[index]) && prefs.Int(Key(def.seenKey, index)) == 0 &&
         !IsMissionOpen(items[index]);
}

int Catalogue::NewCount() const {
  int count = 0;
  for (int k = 0; k < items.Count(); ++k) count += IsNew(k);
  return count;
}

void Catalogue::Init() { Show(ItemInit() != 0 ? ItemInit() : def.firstShown); }

// Goes round items 1 to Count() - 1 and skips 0. With four browsable items, a step on from 4 gives
// (3 + 1 + 4) % 4 + 1 = 1, and a step back from 1 gives 4. From item 0, a step back counts as from
// 1, or it would land on 3 instead of 4.
void Catalogue::Browse(int step) {
  const int browsable = items.Count() - 1;
  const int from = itemOrder == 0 && step < 0 ? 1 : itemOrder;
  BrowseTo((from - 1 + step + browsable) % browsable + 1);
}

void Catalogue::BrowseTo(int index) {
  Show(index);
  if (!def.browseSound.empty()) GetEngine().audio.Play(def.browseSound);
}

void Catalogue::Show(int index) {
  itemOrder = index;
  // An offer holds for the item it was made for, so browsing on withdraws it.
  offer.reset();
  Preview(index);
  // The card is made before the item is marked as seen, or it could not show it as new.
  const ItemCard card = CardOf(index);
  wardrobe.panel->Show(card);
  if (card.isNew) MarkSeen(index);
}

void Catalogue::Close() {
  offer.reset();
  EndPreview();
}

// The tests come in the same order as in Purchase, so that the card announces what the button will
// do.
ItemCard Catalogue::CardOf(int index) const {
  using enum ItemCard::State;
  const Item& item = items[index];
  if (IsWearable(index)) {
    if (index != ItemInit()) return {item, Owned};
    return {item, def.canBeEmpty ? Worn : InPlace};
  }
  if (IsMissionOpen(item)) return {.item = item, .state = MissionOpen};
  if (IsPresent(item)) return {item, Present};
  return {.item = item,
          .state = ForSale,
          .isNew = IsNew(index),
          .isLevelLocked = IsLevelLocked(item),
          .lacksCoins = loader.Coins() < item.priceCoin,
          .lacksDiamonds = loader.Diamonds() < item.priceDiamond};
}

void Catalogue::MarkSeen(int index) {
  prefs.SetInt(Key(def.seenKey, index), 1);
  wardrobe.notifs->InitCatalogueNotifs(*this);
}

// The order decides: what is wearable costs nothing, an open mission goes before any price, and a
// present ignores the level. Coins are charged if the item has a coin price, otherwise diamonds.
void Catalogue::Purchase() {
  const Item& item = items[itemOrder];
  if (IsWearable(itemOrder)) return ItemPurchased();
  if (IsMissionOpen(item)) return wardrobe.panel->PointAtMission();
  if (IsPresent(item)) return ItemPurchased();
  if (IsLevelLocked(item)) return OpenUnlockMenu(item);
  if (item.IsFree()) return wardrobe.freeItemWanted.Raise(def.customName);
  if (item.priceCoin > 0) return loader.SpendCoins(item.priceCoin) ? ItemPurchased() : OpenNoCoinsMenu(item);
  loader.SpendDiamonds(item.priceDiamond) ? ItemPurchased() : wardrobe.panel->PointAtDiamonds();
}

void Catalogue::OpenUnlockMenu(const Item& item) {
  offer = {.item = itemOrder, .priceUnlock = item.EarlyUnlockPrice(), .completeCoins = false};
  wardrobe.panel->OpenUnlockMenu(item.levelRequired, offer->priceUnlock);
}

void Catalogue::OpenNoCoinsMenu(const Item& item) {
  offer = {.item = itemOrder, .priceUnlock = item.MakeUpPrice(loader.Coins()), .completeCoins = true};
  wardrobe.panel->OpenNoCoinsMenu(offer->priceUnlock);
}

void Catalogue::Unlock() {
  if (!offer) return;
  // If the diamonds do not suffice, the offer stays and can be taken up later.
  if (!loader.SpendDiamonds(offer->priceUnlock)) return wardrobe.panel->PointAtDiamonds();
  // Copied because the offer is cleared before the item is granted, and Show clears it too.
  const Offer taken = *offer;
  offer.reset();
  if (taken.completeCoins)
    loader.CoinsImmediate({.substract = std::min(loader.Coins(), items[taken.item].priceCoin)});
  wardrobe.panel->CloseOffers();
  Grant(taken.item);
}

void Catalogue::ItemPurchased() {
  if (itemOrder != 0) Grant(itemOrder);
}

void Catalogue::Grant(int index) {
  const Item& item = items[index];
  // Read before the owned key is written, which would make every item look owned already.
  const bool isFirst = !IsOwned(index);
  if (isFirst) CountFirstAcquisition(item);
  if (!item.isAbo) prefs.SetInt(Key(def.ownedKey, index), 1);
  MarkSeen(index);
  PutInPlace(index);
  // An item may be granted while another catalogue is open, whose card must then stay on the
  // panel.
  if (wardrobe.custom->Opened() == this) {
    Show(index);
    wardrobe.panel->GuardTakeOff();
  }
  if (!isFirst) return;
  prefs.Flush();
  wardrobe.panel->Celebrate(item);
}

void Catalogue::CountFirstAcquisition(const Item& item) {
  OnFirstAcquisition(item);
  prefs.Add(def.counterKey, 1);
  // Custom::CustomExit turns this count into level points.
  ++wardrobe.state.isLevelUp;
  prefs.SetFloat("Level_Boost", wardrobe.pet.state.level.boost + item.levelBoost);
  wardrobe.pet.level->GetBoostValue();
}

void Catalogue::ButtonOff() {
  if (def.canBeEmpty) Grant(0);
}

}  // namespace zib
