/*
 * Sells the items of one stall at a time and keeps the price markers in step with the balances.
 * Browsing or opening rebuilds the stand through setUpStall, whose offers the later steps work on.
 * Buy charges and then either receives the item or asks for a video, while Receive adds the stock.
 * Purchases are counted in the shared state and paid as experience when the page closes.
 */
#include "pet/food/Market.h"

#include <fmt/core.h>

#include "pet/RoomNavigator.h"
#include "pet/levels/LevelManager.h"

namespace zib {

Market::Market(Pet& pet, std::vector<Stall> stalls, MarketWidgets widgets)
    : pet(pet),
      state(pet.state.market),
      prefs(pet.shell.prefs),
      loader(pet.hub.loader),
      stalls(std::move(stalls)),
      widgets(std::move(widgets)) {}

void Market::OnCreate() {
  pet.levelEntriesWanted.Connect(
      *this, [this](int level, std::vector<LevelEntry>& entries) { AddLevelEntries(level, entries); });
}

void Market::Open() {
  pet.rooms->OpenPage(*widgets.page, [this] { MarketExit(); });
  pet.hub.screenOpened.Raise(Screen::Market);
  loader.graphics.Load(Graphics::Food);
  loader.FadeInScreen();
  pet.rooms->SetRoomSeen(false);
  pet.rooms->SetRoomBuilt(false);
  Init();
}

void Market::AddLevelEntries(int level, std::vector<LevelEntry>& entries) {
  for (int k = 0; k < std::ssize(stalls); ++k) {
    const Stall& stall = stalls[k];
    if (stall.levelRequired != level) continue;
    // The action keeps the stall's index, which OpenAt stores as the shown stall before it opens
    // the page.
    entries.push_back({.name = "market" + stall.name,
                       .picture = stall.items.front().Picture(),
                       .caption = Localized(GetObject(), stall.TitleKey()),
                       .action = [this, k] { OpenAt(k); }});
  }
}

void Market::OpenAt(int stall) {
  state.marketOrder = stall;
  Open();
}

void Market::MarketExit() {
  pet.rooms->SetRoomSeen(true);
  pet.rooms->SetRoomBuilt(true);
  loader.graphics.Destroy(Graphics::Food);
  // Three purchases pay BarLevel(3) and reset the count. While the pet sleeps the count is left
  // alone, so it carries over to a later exit.
  if (!pet.state.needs.isSleeping) pet.level->BarLevel(std::exchange(state.isLevelUp, 0));
}

void Market::Browse(int step) {
  const int count = static_cast<int>(stalls.size());
  // Adding count keeps the sum from going negative: with 6 stalls, a step of -1 from 0 gives 5,
  // and +1 from 5 gives 0.
  state.marketOrder = (state.marketOrder + step + count) % count;
  Init();
  GetEngine().resources.UnloadUnused();
}

void Market::Init() {
  // The offers must be replaced first, as InitMarkers walks them and the old ones belong to the
  // stall just taken down.
  offers = widgets.setUpStall(ShownStall());
  widgets.lockMenu->SetActive(IsLocked());
  widgets.lockMenuLevelRequired->SetNumber(ShownStall().levelRequired);
  InitMarkers();
  GreetNewStall();
}

void Market::OnUpdate() {
  if (markedBalances != std::pair{loader.Coins(), loader.Diamonds()}) InitMarkers();
}

void Market::InitMarkers() {
  markedBalances = {loader.Coins(), loader.Diamonds()};
  for (const Offer& offer : offers) {
    offer.notEnough->SetActive(!CanAfford(*offer.item));
    offer.stock->SetText(offer.item->Count(prefs));
    // The label's parent is the badge, which is hidden while nothing is in stock.
    offer.stock->GetObject().Parent()->SetActive(prefs.Int(offer.item->key) > 0);
  }
}

void Market::GreetNewStall() {
  if (state.marketOrder == 0 || ShownStall().SellsPotions()) return;
  widgets.newMarketUnlock->Hide();
  const std::string seenKey = fmt::format("Market{}_Notifs", state.marketOrder);
  // A locked stall returns before its key is saved, so it can still be greeted once the level is
  // reached.
  if (IsLocked() || prefs.Int(seenKey) != 0) return;
  prefs.SetInt(seenKey, 1);
  widgets.newMarketUnlock->Show();
  pet.hub.sound.SpecialOffer();
}

bool Market::CanAfford(const FoodItem& item) const {
  if (item.payment == Payment::Video) return true;
  return item.price <= (item.payment == Payment::Coins ? loader.Coins() : loader.Diamonds());
}

bool Market::Charge(const FoodItem& item) {
  if (item.payment == Payment::Video) return true;
  return item.payment == Payment::Coins ? loader.SpendCoins(item.price) : loader.SpendDiamonds(item.price);
}

void Market::Buy(const FoodItem& item) {
  if (IsLocked() || !Charge(item)) return;
  ++state.isLevelUp;
  item.payment == Payment::Video ? pet.marketVideoRequested.Raise(item.key) : Receive(item.key);
}

void Market::Receive(std::string_view key) {
  prefs.Add(key, 1);
  prefs.Add("buyer", 1);
  // The unit is in stock by now; the rest only updates the page, so it is skipped when the page is
  // not active.
  if (!widgets.page->IsActive()) return;
  InitMarkers();
  for (const Offer& offer : offers) {
    if (offer.item->key == key) received.Raise(offer);
  }
}

}  // namespace zib
