// The food market: shows one stall at a time, sells its items, and pays experience on the way out.
#pragma once

#include "pet/Pet.h"
#include "pet/food/Stall.h"

namespace zib {

// One item on a shelf.
struct Offer {
  const FoodItem* item;
  Handle<Label> stock;
  Handle<Object> notEnough;
  Handle<Object> picture;
};

struct MarketWidgets {
  Handle<Object> page;
  Handle<Object> lockMenu;
  Handle<Label> lockMenuLevelRequired;
  Handle<Object> newMarketUnlock;
  // Dresses the stand as that stall, in place of the one before.
  std::function<std::vector<Offer>(const Stall&)> setUpStall;
};

class Market : public Component {
 public:
  Market(Pet& pet, std::vector<Stall> stalls, MarketWidgets widgets);

  // Opens the market's page at the stall that was last shown.
  void Open();
  void Next() { Browse(+1); }
  void Previous() { Browse(-1); }

  // Pays for an item of the shown stall, or asks for its video. A lock or too small a balance refuses it.
  void Buy(const FoodItem& item);
  // Puts one unit into the stock.
  void Receive(std::string_view key);

  const std::vector<Stall>& Stalls() const { return stalls; }
  const Stall& ShownStall() const { return stalls.at(state.marketOrder); }

  Signal<const Offer&> received;

 private:
  void OnCreate() override;
  // Coins bought from the top bar, say, uncover what they now pay for.
  void OnUpdate() override;

  void AddLevelEntries(int level, std::vector<LevelEntry>& entries);
  void OpenAt(int stall);
  void Browse(int step);
  void Init();
  void InitMarkers();
  void GreetNewStall();
  void MarketExit();

  bool IsLocked() const { return loader.Level() < ShownStall().levelRequired; }
  bool CanAfford(const FoodItem& item) const;
  bool Charge(const FoodItem& item);

  Pet& pet;
  MarketState& state;
  Preferences& prefs;
  Loader& loader;
  std::vector<Stall> stalls;
  MarketWidgets widgets;
  std::vector<Offer> offers;
  // The coins and diamonds that the markers were set for.
  std::pair<int, int> markedBalances;
};

}  // namespace zib
