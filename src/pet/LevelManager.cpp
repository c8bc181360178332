/*
 * Turns sleep and play into experience points, which BarLevel adds to the progress and stores.
 * Despite its name, LevelUp leaves currentLevel as it is.
 */
#include "pet/LevelManager.h"

namespace zib {
namespace {

constexpr float pointsPerEnergy = 50;
constexpr int longSleepAbove = 25;
constexpr float pointsPerJoy = 25;
constexpr int goodPlayAbove = 5;

}  // namespace

void LevelManager::OnCreate() {
  state.currentLevel = prefs.Int("Level");
  state.levelProgress = prefs.Int("BarLevel");
  pet.hub.loader.widgets.levelCurrentLabel->SetNumber(state.currentLevel);
}

void LevelManager::BarLevel(int addLevel) {
  // The boost is a percentage: 20 on 10 points adds 2, so 12 are stored.
  const int boostShare = RoundToInt(state.boost / 100 * static_cast<float>(addLevel));
  state.levelProgress = SaturatingAdd(state.levelProgress, SaturatingAdd(addLevel, boostShare));
  prefs.SetInt("BarLevel", state.levelProgress);
}

void LevelManager::LevelUp() {
  const Needs& needs = pet.state.needs;
  if (needs.isSleeping && needs.energyNow > needs.energyDiff) {
    // Sleeping from 0.25 to 0.75 gives 0.5 * 50 = 25 points, which are paid but do not yet count
    // as a long sleep.
    const int points = SaturateToInt((needs.energyNow - needs.energyDiff) * pointsPerEnergy);
    if (points > longSleepAbove) {
      prefs.Add("sleeper", 1);
      pet.longSleepCounted.Raise();
    }
    BarLevel(points);
  }
  if (needs.isPlaying && needs.joyNow > needs.joyDiff) {
    const int points = SaturateToInt((needs.joyNow - needs.joyDiff) * pointsPerJoy);
    if (points > goodPlayAbove) prefs.Add("gamer", 1);
    BarLevel(points);
  }
}

}  // namespace zib
