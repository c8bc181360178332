/*
 * Taking the count also sets it to zero, so no point is paid twice.
 */
#include "rewards/ExitPoints.h"

#include "pet/levels/LevelManager.h"

namespace zib {

void ExitPoints::Pay() {
  if (!pet.state.needs.isSleeping) pet.level->BarLevel(each * std::exchange(isLevelUp, 0));
}

}  // namespace zib
