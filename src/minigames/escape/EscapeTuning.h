// What a designer tunes in the escape. Lengths are in the world's units, and speeds in those a second.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

struct PathTuning {
  explicit PathTuning(const Data& data);

  // Chances from 0 to 1.
  float coinFrequency, stairFrequency, hiddenGroundFrequency, trapFrequency, obstacleFrequency;
  // The steps of a straight stretch.
  int minGroundNumber, maxGroundNumber;
  // The steps that are laid at the start: enough to cross the tallest screen.
  int initialGround;
  // The points that bring each new kind of trap.
  int scoreToCreateNewTrap;
};

struct RunnerTuning {
  explicit RunnerTuning(const Data& data);

  // The lesser of each pair holds on a speed-down trap.
  float maxMovingSpeed, minMovingSpeed;
  float maxJumpForce, minJumpForce;
  float gravity;
  // Seconds to glide onto the middle of the path after a turn.
  float smoothFixedPosTime;
};

struct FireBallTuning {
  explicit FireBallTuning(const Data& data);

  // How far behind the runner it wakes, and then tries to stay.
  float maxDistance;
  float oneStepJumpForce, twoStepJumpForce;
  float gravity;
};

struct EscapeCameraTuning {
  explicit EscapeCameraTuning(const Data& data);

  float smoothTime, goDownSmoothTime;
  float followSpeedFactor;
};

struct EscapeTuning {
  explicit EscapeTuning(const Data& file);

  PathTuning path;
  RunnerTuning runner;
  FireBallTuning fireBall;
  EscapeCameraTuning camera;
  float bulletSpeed;
};

}  // namespace zib
