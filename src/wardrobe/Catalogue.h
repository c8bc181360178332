// One numbered list of things to browse, buy and put in place: a wardrobe category or a decoration element.
#pragma once

#include "wardrobe/ItemPanel.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

struct CatalogueDef {
  // What the rewards know it by.
  std::string customName;
  // Followed by an item's number, these are its keys.
  std::string ownedKey;
  std::string seenKey;
  // Counts the first acquisitions.
  std::string counterKey;
  bool canBeEmpty = false;
  // The item that browsing starts at while nothing is worn.
  int firstShown = 1;
  std::string browseSound;
};

class Catalogue : public Component {
 public:
  Catalogue(Wardrobe& wardrobe, CatalogueDef def, const ItemList& items);

  // Browses to the item in place, or without one to the first.
  void Init();
  // Previews that item and describes it on the panel.
  void Show(int index);
  void Next() { Browse(+1); }
  void Previous() { Browse(-1); }
  // Shows that item as browsing reaches it, with its sound: where a shortcut leads.
  void BrowseTo(int index);
  // Ends the preview: the item in place is seen again.
  void Close();

  // Wears the browsed item if it is owned, and otherwise pays for it, makes an offer or refuses.
  void Purchase();
  // Takes up the offer that Purchase made.
  void Unlock();
  // Grants the browsed item, and puts it in place.
  void ItemPurchased();
  // The same for any item, also while the catalogue is closed.
  void Grant(int index);
  // Only what can be left empty comes off. A skin, the eyes and a room's pieces are only ever replaced, so
  // the item card offers no take-off for them.
  void ButtonOff();

  std::string Icon() const { return "Atlas/Shop/" + def.customName; }
  // The item by itself, as a reward or an offer shows it.
  virtual std::string Thumbnail(int index) const = 0;
  int ItemOrder() const { return itemOrder; }
  bool IsOwned(int index) const;
  // The items that are within reach and have not been seen, item 0 too: taking something off sees it.
  int NewCount() const;

  const CatalogueDef def;
  const ItemList& items;

 protected:
  // The item in place; 0 is nothing.
  virtual int ItemInit() const = 0;
  virtual void Preview(int index) = 0;
  virtual void EndPreview() = 0;
  virtual void PutInPlace(int index) = 0;

  // Handed over on request, whatever its level.
  virtual bool IsPresent(const Item& /*item*/) const { return false; }
  virtual void OnFirstAcquisition(const Item& /*item*/) {}

  Wardrobe& wardrobe;
  Preferences& prefs;

 private:
  struct Offer {
    int item;
    int priceUnlock;
    // It makes up for missing coins, and takes those that there are.
    bool completeCoins;
  };

  // The player could not tell two items of one name apart.
  void OnCreate() override;
  void Browse(int step);
  ItemCard CardOf(int index) const;
  void OpenUnlockMenu(const Item& item);
  void OpenNoCoinsMenu(const Item& item);
  void CountFirstAcquisition(const Item& item);
  void MarkSeen(int index);

  bool IsWearable(int index) const { return IsOwned(index) || items[index].isAbo; }
  bool IsLevelLocked(const Item& item) const { return loader.Level() < item.levelRequired; }
  bool IsMissionOpen(const Item& item) const;
  bool IsNew(int index) const;

  Loader& loader;
  int itemOrder = 0;
  std::optional<Offer> offer;
};

}  // namespace zib
