// What a designer sets for the race, and the lanes of its road.
#pragma once

#include <array>

#include "engine/space/Math3D.h"

namespace zib {

namespace lanes {
constexpr float width = 4;
constexpr float outermost = 8;
inline constexpr std::array all{-8.f, -4.f, 0.f, 4.f, 8.f};
}  // namespace lanes

struct RaceTuning {
  explicit RaceTuning(const Data& file);

  Vec3 gravity;
  // The road pieces ahead of the first, and the sizes of the pools.
  int initialPathNumber, initialCarNumber, initialGoldNumber;
  // The chances for a roadside slot, for a piece that is laid again, for a car, and for such a piece.
  float treeAndRockFrequency, carFrequency, reverseCarFrequency, goldFrequency;
  float minCarSpeed, maxCarSpeed;
  // The player sets off at the first and cruises at the second.
  float initialSpeed, playerSpeed;
  // Times a frame's length, what a boost or a step of the start adds to the speed.
  float increaseSpeedFactor;
  // Seconds and degrees of the player's lane change.
  float turnTime, rotateAngle;
  // Shares of the screen's width and height.
  float horizontalThresholdSwipe, verticalThresholdSwipe;
  // The impulses that the car survives below its cruising speed.
  float initialHealth;
  // Degrees a second of the crash's spin.
  float maxAngularVelocity;
};

}  // namespace zib
