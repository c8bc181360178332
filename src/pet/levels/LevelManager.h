// The player's experience points and level: runs the level bar, finds a level-up due, and pays for it.
#pragma once

#include "pet/Pet.h"
#include "pet/levels/LevelTable.h"

namespace zib {

class LevelManager : public Component {
 public:
  LevelManager(Pet& pet, LevelTable table, Object& avoidDoubleClick);

  // Adds the points and the boost's share of them.
  void BarLevel(int addLevel);
  // Pays for the energy gained asleep and the joy gained at play.
  void LevelUp();
  // Takes over the stored boost.
  void GetBoostValue();
  // Pays and stores the level just reached in one frame, so that a kill neither loses nor repeats a reward.
  void NewLevel();
  void PayVideoBonus();
  // From the moment that a level-up is due until its bonus panel is closed.
  bool IsLevellingUp() const {
    return avoidDoubleClick->IsActive() || state.isLevelUp || state.isLevelUpForAds;
  }
  // The stage that reaching this level grows the pet into; in a potion form it never grows again.
  std::optional<int> GrowthAt(int level) const;
  bool IsDue() const;

  const LevelTable table;
  // While set, points are earned but their level-up waits.
  bool isHeld = false;

  Signal<> videoBonusPaid;

 private:
  void OnCreate() override;
  void OnStart() override { Migrate(); }
  void OnUpdate() override;

  void Migrate();
  void FindWaitingLevelUp();
  void MoveBar();
  void Flicker();
  void ReachNextLevel();
  void SetPoints(int points);
  void ShowLevel() { pet.hub.loader.widgets.levelCurrentLabel->SetNumber(state.currentLevel); }

  Pet& pet;
  LevelState& state;
  Preferences& prefs;
  Handle<ProgressBar> bar;
  // Not the hub's guard, which any double-tap pulse would switch off.
  Handle<Object> avoidDoubleClick;
  float levelToReach = 0;
};

}  // namespace zib
