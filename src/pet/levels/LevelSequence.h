// Stages a level-up: the fireworks or the growth ceremony, then the level menu, and last the bonus panel.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "pet/Pet.h"

namespace zib {

struct SequenceWidgets {
  Handle<ClipPlayer> levelUpAnimation;
  Handle<Label> levelLabel;
  Handle<Object> particleParent;
  Handle<ClipPlayer> grownAnimation;
  Handle<Label> stageLabel;
  Handle<Particles> grownBurst;
};

class LevelSequence : public Component {
 public:
  // When the pet's clip pops it into its new look.
  static constexpr float grownAt = 4.5f;

  LevelSequence(Pet& pet, SequenceWidgets given);

  // Called in the frame in which the level has grown.
  void Begin();

  // The podium takes the place of the room and its menus.
  void SetCeremony(bool on);
  // The burst, and a ribbon with the text of that key.
  void ShowGrown(std::string_view textKey);

 private:
  void Level();
  void BabyOrGrow(int stage);
  void ScheduleEnd(float menuAt, float newLevelAt);
  void NewLevel();
  void PetAnimation();
  void ScheduleBonus();

  Pet& pet;
  Loader& loader;
  const LevelState& state;
  SequenceWidgets widgets;
  ParticleSlot firework;
};

}  // namespace zib
