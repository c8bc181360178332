// Keeps three stands: the one under the pet, the one to reach, and one waiting beyond the screen's edge.
#pragma once

#include "minigames/frame/MiniGame.h"
#include "minigames/ninjastick/NinjaStickRules.h"

namespace zib {

struct NinjaStickStand {
  Handle<Object> object;
  float width = 0;
};

class NinjaStickStandSpawner : public Component {
 public:
  static constexpr float slideTime = 0.5f;

  // `buildStand` makes one of that width, with the middle of its top at its origin.
  NinjaStickStandSpawner(MiniGame& game, const NinjaStickTuning& tuning,
                         std::function<Object&(float)> buildStand)
      : game(game), tuning(tuning), buildStand(std::move(buildStand)) {}

  void MoveStands();
  const NinjaStickStand& NextStand() const { return nextStand; }

 private:
  void OnStart() override;
  NinjaStickStand SpawnStand(float distance);
  NinjaStickStand Place(float x, float width);

  MiniGame& game;
  NinjaStickTuning tuning;
  std::function<Object&(float)> buildStand;
  NinjaStickStand currentStand, nextStand, pendingStand;
};

}  // namespace zib
