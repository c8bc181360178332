// The dirt that builds up on the pet's body while the player is away, and the bath that takes it off.
#pragma once

#include "pet/Pet.h"
#include "pet/hygiene/CleaningRules.h"

namespace zib {

class DirtManager : public Component {
 public:
  DirtManager(Pet& pet, const CleaningRules& rules)
      : pet(pet), state(pet.state.dirt), prefs(pet.shell.prefs), rules(rules) {}

  // Looks at the timer, and shows or clears the dirt.
  void Init();

  void Soap() { ++state.dirtCount; }
  // Finishes the bath of a dirty pet that has been soaped enough, once in a home scene.
  void Rinse();
  // Pays the experience of a finished bath.
  void BathExit();

 private:
  void OnStart() override;

  void Reward();

  Pet& pet;
  DirtState& state;
  Preferences& prefs;
  CleaningRules rules;
  bool isRewarded = false;
};

}  // namespace zib
