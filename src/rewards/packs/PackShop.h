// A menu of packs that are bought with diamonds. Whoever builds it hands over what a pack holds.
#pragma once

#include "shell/Hub.h"

namespace zib {

struct PackOffer {
  int amount = 0;
  int price = 0;
  Handle<Object> picture;
  Handle<Object> notEnough;
};

class PackShop : public Component {
 public:
  PackShop(Hub& hub, Dialog& menu) : hub(hub), menu(menu) {}

  void Open();
  void Close() { menu.Close(); }
  // Refuses a pack that the balance does not cover. The menu stays open.
  void Purchase(int pack);

  // Set by the screen's set-up.
  std::vector<PackOffer> offers;

  // With the amount in a pack that has just been paid for.
  Signal<int> bought;

 private:
  void ShowMarkers();

  Hub& hub;
  Dialog& menu;
};

}  // namespace zib
