/*
 * Passes browsing and buying on to the one open catalogue and keeps the panel in step with it.
 * Changes of catalogue go through Switch, which closes the old one before the new one is shown.
 */
#include "wardrobe/Custom.h"

#include "pet/levels/LevelManager.h"
#include "wardrobe/Catalogue.h"

namespace zib {
namespace {

constexpr int pointsPerItem = 5;

}  // namespace

void Custom::Open(Catalogue& catalogue) {
  // Read before Switch changes what is open: opening the same catalogue again steps to its next
  // item.
  const bool wasOpen = Opened() == &catalogue;
  Switch(&catalogue);
  wasOpen ? Next() : catalogue.Init();
}

void Custom::Select(Catalogue& catalogue, int index) {
  Switch(&catalogue);
  catalogue.BrowseTo(index);
}

void Custom::Switch(Catalogue* catalogue) {
  if (open && Opened() != catalogue) open->Close();
  open = catalogue ? Handle<Catalogue>(*catalogue) : Handle<Catalogue>();
  ShowPanel(catalogue != nullptr);
}

void Custom::ShowPanel(bool on) {
  wardrobe.panel->CloseOffers();
  wardrobe.panel->GetObject().SetActive(on);
  panelShown.Raise(on ? Opened() : nullptr);
}

void Custom::Next() {
  browsed.Raise();
  if (open) open->Next();
}

void Custom::Previous() {
  browsed.Raise();
  if (open) open->Previous();
}

void Custom::Purchase() {
  if (!open) return;
  open->Purchase();
  purchasePressed.Raise();
}

void Custom::Unlock() {
  if (open) open->Unlock();
}

void Custom::ButtonOff() {
  if (open) open->ButtonOff();
  ShowPanel(false);
}

void Custom::CustomExit() {
  Switch(nullptr);
  Pet& pet = wardrobe.pet;
  // Three first acquisitions give 15 points, and the exchange clears the count so that they are
  // paid once. During sleep it is kept for a later exit.
  if (!pet.state.needs.isSleeping)
    pet.level->BarLevel(pointsPerItem * std::exchange(wardrobe.state.isLevelUp, 0));
}

}  // namespace zib
