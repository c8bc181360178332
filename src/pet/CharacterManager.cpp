/*
 * Brings up dirt, teeth and bars in that order, then swaps the pet and its sleep marker as
 * needs.isSleeping demands.
 */
#include "pet/CharacterManager.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/hygiene/DirtManager.h"
#include "pet/hygiene/TeethManager.h"

namespace zib {

void CharacterManager::Init() {
  pet.bringingUp.Raise();
  pet.dirt->Init();
  pet.teeth->Init();
  pet.bar->Init();
  character->Show();
  pet.animation->Place(Spot::Living);
  PetSleepHide();
}

void CharacterManager::PetSleepHide() {
  if (!needs.isSleeping) return;
  onomatopee->Show();
  character->Hide();
}

void CharacterManager::PetSleepShow() {
  character->Show();
  if (!needs.isSleeping) return;
  HideZzz();
  // SleepEntry wakes a pet whose animation is already asleep, so it runs only while that flag is
  // off.
  if (!pet.state.modes.isSleeping) pet.animation->SleepEntry();
}

void CharacterManager::AwakeIfSleep() {
  if (!needs.isSleeping) return;
  HideZzz();
  character->Show();
  pet.bar->AwakeIfSleep();
}

}  // namespace zib
