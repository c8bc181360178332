/*
 * Draws the needs before anything else, because whether the visitor is hidden depends on them.
 */
#include "visit/VisitorCharacterManager.h"

#include "visit/VisitorAnimationManager.h"
#include "visit/VisitorBarManager.h"

namespace zib {

void VisitorCharacterManager::Init() {
  visitor.bar->Init();
  character->Show();
  visitor.animation->Place(Spot::Living);
  PetSleepHide();
}

void VisitorCharacterManager::PetSleepHide() {
  if (!IsAsleep()) return;
  onomatopee->Show();
  character->Hide();
}

void VisitorCharacterManager::PetSleepShow() {
  if (!IsAsleep()) return;
  onomatopee->Hide();
  // SleepEntry is a switch: called on a visitor already asleep, it would wake it.
  if (!visitor.animation->IsAsleep()) visitor.animation->SleepEntry();
  character->Show();
}

}  // namespace zib
