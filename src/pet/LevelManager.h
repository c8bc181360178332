// The player's experience points and level.
#pragma once

#include "pet/Pet.h"

namespace zib {

class LevelManager : public Component {
 public:
  explicit LevelManager(Pet& pet) : pet(pet), state(pet.state.level), prefs(pet.shell.prefs) {}

  // Adds the points and the boost's share of them.
  void BarLevel(int addLevel);
  // Pays for the energy gained asleep and the joy gained at play.
  void LevelUp();

 private:
  void OnCreate() override;

  Pet& pet;
  LevelState& state;
  Preferences& prefs;
};

}  // namespace zib
