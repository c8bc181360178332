/*
 * Offers the potion at 0.5 energy or less, and withdraws it once energy is higher or the potion is
 * eaten.
 */
#include "pet/Lamp.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"

namespace zib {
namespace {

constexpr float offerAtEnergy = 0.5f;

}  // namespace

void Lamp::CheckEnergy() {
  if (pet.shell.isTutoEnable) return;
  const bool isOpen = potionVideoAnimation->GetObject().IsActive();
  if (pet.state.needs.energyNow > offerAtEnergy) {
    if (isOpen) CloseOffer();
  } else if (pet.state.isPotionFree && !isOpen) {
    potionVideoAnimation->Play({.showFirst = true});
  }
}

void Lamp::OnUpdate() {
  const bool isLow = pet.state.needs.energyNow <= offerAtEnergy;
  // Reacts only when the threshold is crossed; wasLow starts false, so a pet that is low from the
  // start counts as crossing.
  if (isLow != std::exchange(wasLow, isLow)) CheckEnergy();
}

void Lamp::EatPotions() {
  CloseOffer();
  pet.bar->BarEnergy({.add = 1});
  pet.animation->Potions();
  pet.hub.loader.DiamondsImmediate();
}

}  // namespace zib
