// The dirt on the two rows of teeth and their tartar: how it builds up, shows, and is cleaned.
#pragma once

#include "pet/CleaningRules.h"
#include "pet/Pet.h"

namespace zib {

class TeethManager : public Component {
 public:
  TeethManager(Pet& pet, const CleaningRules& rules)
      : pet(pet), state(pet.state.teeth), prefs(pet.shell.prefs), rules(rules) {}

  // Winds the three timers on. What that makes dirty shows with the next Init.
  void Soil(float seconds);
  void Init();

 private:
  void OnStart() override { Soil(pet.shell.timeDiff); }

  Pet& pet;
  TeethState& state;
  Preferences& prefs;
  CleaningRules rules;
};

}  // namespace zib
