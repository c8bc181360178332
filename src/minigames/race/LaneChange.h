// A car's slide into the next lane, with its nose turned that way and back meanwhile.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/space/Transform3D.h"
#include "minigames/race/RaceTuning.h"

namespace zib {

struct LaneChange {
  // -1 to the left, 1 to the right.
  float side;
  float startX;
  float duration;
  float angle;
  float time = 0;

  float EndX() const { return startX + side * lanes::width; }
  float X() const { return Mix(startX, EndX(), Clamp01(time / duration)); }

  // False once it is over.
  bool Advance(Transform3D& car, float seconds) {
    time = std::min(time + seconds, duration);
    car.position.x = X();
    car.rotation.y = side * angle * PingPong(2 * time / duration, 1);
    return time < duration;
  }
};

}  // namespace zib
