// Brings the pet up at the start of the home scene, and hides it behind the sleep marker while it sleeps.
#pragma once

#include "pet/Pet.h"

namespace zib {

class CharacterManager : public Component {
 public:
  CharacterManager(Pet& pet, Object& sleepMarker)
      : pet(pet), needs(pet.state.needs), character(pet.rig.character), onomatopee(sleepMarker) {}

  void PetSleepHide();
  void PetSleepShow();
  void PetSleepCheck() { needs.isSleeping ? PetSleepHide() : PetSleepShow(); }
  void HideZzz() { onomatopee->Hide(); }
  // Shows the pet in place of the marker, and then wakes it.
  void AwakeIfSleep();

 private:
  void OnStart() override { Init(); }

  void Init();

  Pet& pet;
  const Needs& needs;
  Handle<Object> character;
  Handle<Object> onomatopee;
};

}  // namespace zib
