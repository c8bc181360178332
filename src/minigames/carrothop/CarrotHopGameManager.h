// Keeps the staircase standing: each platform of the pool that retires is placed again at the top.
#pragma once

#include "minigames/carrothop/CarrotHopPlatformLogic.h"

namespace zib {

class CarrotHopGameManager : public Component {
 public:
  static constexpr int poolSize = 50;

  CarrotHopGameManager(const CarrotHopTuning& tuning, Random& random,
                       std::vector<Handle<CarrotHopPlatformLogic>> pool)
      : tuning(tuning), random(random), pool(std::move(pool)) {}

  void OnTouchScreen();
  // The platform that stands on that step, if any.
  CarrotHopPlatformLogic* PlatformAt(int step) const;
  // The nearest step further up that holds a standing platform.
  int NextStandingStep(int step) const;
  std::optional<int> FirstGap() const { return staircase.FirstGap(); }

 private:
  void OnCreate() override;
  void DoSpawn(CarrotHopPlatformLogic& platform);

  const CarrotHopTuning& tuning;
  Random& random;
  std::vector<Handle<CarrotHopPlatformLogic>> pool;
  Staircase staircase;
  bool hasStarted = false;
};

}  // namespace zib
