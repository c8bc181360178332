/*
 * Deals the pool out over the first platforms of the staircase, then places each one anew as soon
 * as it retires, so their number stays the same.
 */
#include "minigames/carrothop/CarrotHopGameManager.h"

namespace zib {

void CarrotHopGameManager::OnCreate() {
  for (const Handle<CarrotHopPlatformLogic>& platform : pool) {
    platform->retired.Connect(*this, [this, platform] { DoSpawn(*platform); });
    DoSpawn(*platform);
  }
}

void CarrotHopGameManager::OnTouchScreen() {
  // Only the first touch eases off. The pool is already placed by then, so the calm run begins
  // with the next platform to retire.
  if (!std::exchange(hasStarted, true)) staircase.EaseOff();
}

void CarrotHopGameManager::DoSpawn(CarrotHopPlatformLogic& platform) {
  const int step = staircase.NextPlatform(random);
  platform.Place(step, tuning.PlaceOf(step), random);
}

CarrotHopPlatformLogic* CarrotHopGameManager::PlatformAt(int step) const {
  const auto found = std::ranges::find_if(
      pool, [step](const auto& platform) { return platform->IsStanding() && platform->Step() == step; });
  return found == pool.end() ? nullptr : found->Get();
}

// No gap is wider than a step, and nothing ahead of the pet has fallen.
int CarrotHopGameManager::NextStandingStep(int step) const {
  return PlatformAt(step + 1) ? step + 1 : step + 2;
}

}  // namespace zib
