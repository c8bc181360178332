/*
 * Switches the water's collider, sound, spray and the pet's reaction together, so water touches
 * nothing while the shower is not held.
 */
#include "pet/hygiene/TriggerShower.h"

#include "pet/AnimationManager.h"

namespace zib {

void TriggerShower::OnPress(bool isShower) {
  water->SetEnabled(isShower);
  if (isShower) {
    pet.hub.sound.Shower();
    showerParticle->Play();
    pet.bathStepTaken.Raise(BathStep::ShowerStarted);
  } else {
    pet.hub.sound.ShowerStop();
    showerParticle->Stop();
    pet.animation->ShowerExit();
  }
}

}  // namespace zib
