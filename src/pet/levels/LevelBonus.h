// The panel that shows what one level brings, after a level-up or from the level menu.
#pragma once

#include "engine/render/Particles.h"
#include "pet/Pet.h"

namespace zib {

struct LevelBonusWidgets {
  Handle<Label> bonus;
  Handle<Object> coin;
  Handle<Object> diamond;
  Handle<Object> rewardMenu;
  Handle<Object> locked;
  std::vector<Handle<Object>> bonusAnimation;
  // Behind the panel, so that it flies out around it and hides none of it.
  std::vector<Handle<Particles>> confetti;
};

class LevelBonus : public Component {
 public:
  LevelBonus(Pet& pet, int panelLevel);

  int Level() const { return level; }
  // The pet's own entries, and then those of the folders above.
  std::vector<LevelEntry> Entries() const;
  void RewardLevel() { pet.levelVideoRequested.Raise(); }
  // Leaves the panel and the level menu for wherever an entry leads.
  void Follow(const LevelEntry& entry);
  // Back to the level menu.
  void Quit();

  LevelBonusWidgets widgets;

 private:
  void OnStart() override;
  // However the panel goes, the next level-up must not wait for it.
  void OnDestroy() override { state.isLevelUpForAds = false; }

  void AnimateEntries();
  void Destroy();

  Pet& pet;
  LevelState& state;
  int level;
};

}  // namespace zib
