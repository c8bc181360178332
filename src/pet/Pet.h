// The pet of one home scene: its components, which all call on each other, and what it sets off further up.
#pragma once

#include "pet/PetRig.h"
#include "pet/PetState.h"
#include "shell/Hub.h"

namespace zib {

class AnimationManager;
class BarManager;
class CharacterManager;
class Lamp;
class LevelManager;
class RoomNavigator;

struct Pet {
  Hub& hub;
  Shell& shell;
  PetState& state;
  PetRig rig;

  Handle<BarManager> bar;
  Handle<CharacterManager> character;
  Handle<AnimationManager> animation;
  Handle<LevelManager> level;
  Handle<Lamp> lamp;
  Handle<RoomNavigator> rooms;

  Signal<> wentToBed;
  Signal<> longSleepCounted;
  Signal<> potionOfferTaken;

  // During the tutorial the lamp raises this in place of putting the pet to bed.
  Signal<> tutorialBedtime;
};

// Adds the pet, its rules and its screens to the home scene, which keeps the result.
Pet& BuildPet(Hub& hub, PetState& state);

}  // namespace zib
