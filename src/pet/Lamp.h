// The bedroom: dark while the pet sleeps, with a potion on offer when its energy runs low.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "pet/Pet.h"

namespace zib {

class Lamp : public Component {
 public:
  Lamp(Pet& pet, Object& lamp, ClipPlayer& potionVideoAnimation)
      : pet(pet), lamp(lamp), potionVideoAnimation(potionVideoAnimation) {}

  void LampOnOff() { lamp->SetActive(pet.state.needs.isSleeping); }
  void CheckEnergy();
  // Closes the offer and fills the pet's energy, without using the offer up.
  void EatPotions();

 private:
  // While the bedroom is in view, the offer comes and goes as the energy runs down or fills up in sleep.
  void OnUpdate() override;
  void CloseOffer() { potionVideoAnimation->Play({.speed = -1, .hideAtEnd = true}); }

  Pet& pet;
  Handle<Object> lamp;
  Handle<ClipPlayer> potionVideoAnimation;
  bool wasLow = false;
};

}  // namespace zib
