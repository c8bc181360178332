// Retires a platform that is left behind. One that the pet jumped over never falls, and would drain the pool.
#pragma once

#include "engine/render/Display.h"
#include "minigames/carrothop/CarrotHopPlatformLogic.h"

namespace zib {

class CarrotHopObstacleDestroyer : public Component {
 public:
  explicit CarrotHopObstacleDestroyer(CarrotHopPlatformLogic& platform) : platform(platform) {}

 private:
  void OnUpdate() override {
    if (GetObject().WorldPosition().x < -Display::width) platform.Retire();
  }

  CarrotHopPlatformLogic& platform;
};

}  // namespace zib
