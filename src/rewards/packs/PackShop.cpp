/*
 * Opens the menu and sells its packs: diamonds are spent first, and only then is `bought` raised
 * and the markers on unaffordable packs refreshed.
 */
#include "rewards/packs/PackShop.h"

namespace zib {

void PackShop::Open() {
  constexpr float popStagger = 0.05f;
  ShowMarkers();
  menu.Open();
  float delay = 0;
  for (const PackOffer& offer : offers) PopIn(*offer.picture, delay += popStagger);
}

void PackShop::Purchase(int pack) {
  // An index outside the list throws here, before any diamonds are spent.
  const PackOffer& offer = offers.at(pack);
  if (!hub.loader.SpendDiamonds(offer.price)) {
    hub.sound.IAPCancel();
    Wobble(*hub.loader.widgets.diamondDisplay.front()->GetObject().Parent());
    Wobble(*offer.notEnough);
    return;
  }
  hub.sound.IAPPurchase();
  PopIn(*offer.picture);
  bought.Raise(offer.amount);
  hub.shell.prefs.Flush();
  ShowMarkers();
}

void PackShop::ShowMarkers() {
  for (const PackOffer& offer : offers) offer.notEnough->SetActive(hub.loader.Diamonds() < offer.price);
}

}  // namespace zib
