// The hub of the wardrobe and the decoration screens: knows the open catalogue, and hands it the panel's
// buttons.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

class Custom : public Component {
 public:
  explicit Custom(Wardrobe& wardrobe) : wardrobe(wardrobe) {}

  // A tab: opens the catalogue in place of the last, or when it is open already shows its next item.
  void Open(Catalogue& catalogue);
  // A shortcut: opens the catalogue at that item.
  void Select(Catalogue& catalogue, int index);
  Catalogue* Opened() const { return open.Get(); }

  void Next();
  void Previous();
  void Purchase();
  void Unlock();
  void ButtonOff();

  // Leaving the screen puts back what was previewed over, and pays for what was got.
  void CustomExit();

  // With none, when the panel goes.
  Signal<const Catalogue*> panelShown;
  Signal<> browsed;
  Signal<> purchasePressed;

 private:
  void Switch(Catalogue* catalogue);
  void ShowPanel(bool on);

  Wardrobe& wardrobe;
  Handle<Catalogue> open;
};

}  // namespace zib
