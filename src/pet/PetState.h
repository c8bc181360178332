// What the pet's subsystem remembers for the whole run, across scenes.
#pragma once

#include <set>

namespace zib {

struct Needs {
  // From 0 to 1; food goes on to 1.5, where the pet is overfed.
  float foodNow = 0;
  float joyNow = 0;
  float energyNow = 0;
  float lifeNow = 0;

  bool isSleeping = false;
  // Away in a mini-game or on a visit.
  bool isPlaying = false;
  // Energy at bedtime, and joy when the pet left to play.
  float energyDiff = 0;
  float joyDiff = 0;
};

struct AnimationModes {
  bool isSleeping = false;
  bool isTeeth = false;
  bool isSelfie = false;
  bool isDressing = false;
  // A reaction to a new decoration is due.
  bool isDeco = false;
};

struct LevelState {
  int currentLevel = 0;
  int levelProgress = 0;
  // In percent.
  float boost = 0;
  // From a level-up until its bonus panel opens.
  bool isLevelUp = false;
  // From a level-up's rewards until its bonus panel closes.
  bool isLevelUpForAds = false;
};

struct DirtState {
  bool isDirt = false;
  // Sponge contacts since the last finished bath.
  int dirtCount = 0;
  // A finished bath's experience is still to be paid.
  bool isLevelUp = false;
};

struct TeethState {
  bool isUpperTeethDirt = false;
  bool isLowerTeethDirt = false;
  bool isLaserDirt = false;
  // Brush contacts since the last reward.
  int dirtUpperTeethCount = 0;
  int dirtLowerTeethCount = 0;
  // The spots that are still to be removed.
  std::set<int> tartar;
  // A finished cleaning's experience is still to be paid.
  bool isLevelUp = false;

  bool IsAnyDirt() const { return isUpperTeethDirt || isLowerTeethDirt || isLaserDirt; }
};

struct MarketState {
  // The index of the stall that the market shows.
  int marketOrder = 0;
  // Item taps whose experience is still to be paid.
  int isLevelUp = 0;
};

struct PetState {
  Needs needs;
  AnimationModes modes;
  LevelState level;
  DirtState dirt;
  TeethState teeth;
  MarketState market;
  // The bedroom's potion offer can be taken once a run.
  bool isPotionFree = true;
};

}  // namespace zib
