// The one panel on which every catalogue describes its browsed item, and makes its two offers.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "shell/Hub.h"
#include "wardrobe/ItemList.h"

namespace zib {

struct ItemCard {
  enum class State {
    // Can be taken off.
    Worn,
    // Can only be replaced.
    InPlace,
    Owned,
    Present,
    MissionOpen,
    ForSale
  };

  const Item& item;
  State state;
  bool isNew = false;
  bool isLevelLocked = false;
  bool lacksCoins = false;
  bool lacksDiamonds = false;
};

struct OfferWidgets {
  Handle<Dialog> menu;
  // The level that is skipped, or the coins that go as well.
  Handle<Label> subjectLabel;
  Handle<Image> confirmPlate;
  Handle<Label> priceLabel;
  Handle<Object> noDiamond;
};

struct ItemPanelWidgets {
  Handle<Label> itemNameLabel;
  Handle<Object> itemNew;
  Handle<Object> inPlace;
  Handle<Object> onButton;
  Handle<Object> offButton;

  Handle<Object> purchaseButton;
  Handle<Image> purchasePlate;
  Handle<Image> priceIcon;
  Handle<Label> priceLabel;
  Handle<Object> notEnough;

  Handle<Object> levelRequiredButton;
  Handle<Label> levelRequiredLabel;
  Handle<Label> levelBoostLabel;
  Handle<ClipPlayer> levelBoostAnimation;

  Handle<Object> surprise;
  Handle<Image> surpriseIcon;
  Handle<Label> missionLabel;
  Handle<Label> missionNumberLabel;

  OfferWidgets unlockMenu;
  OfferWidgets noCoinsMenu;
  Handle<Particles> sparks;
};

class ItemPanel : public Component {
 public:
  ItemPanel(Loader& loader, ItemPanelWidgets widgets) : loader(loader), widgets(std::move(widgets)) {}

  void Show(const ItemCard& card);
  // For an item that has just become the player's.
  void Celebrate(const Item& item);

  // Taking off comes up where buying was, so a double tap would undo what it has just put on.
  void GuardTakeOff();

  void OpenUnlockMenu(int levelRequired, int price) { OpenOffer(widgets.unlockMenu, levelRequired, price); }
  void OpenNoCoinsMenu(int price) { OpenOffer(widgets.noCoinsMenu, loader.Coins(), price); }
  void CloseOffers();

  // A refusal shows what stands in the way.
  void PointAtMission() { Refuse(*widgets.surpriseIcon); }
  void PointAtDiamonds() { Refuse(*loader.widgets.diamondDisplay.front()); }

 private:
  void ShowPrice(const ItemCard& card);
  void ShowBoost(float boost);
  void ShowMission(int mission);
  void OpenOffer(const OfferWidgets& offer, int subject, int price);
  void Refuse(Component& reason);

  Loader& loader;
  ItemPanelWidgets widgets;
};

}  // namespace zib
