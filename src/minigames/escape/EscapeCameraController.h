// Waits for the runner to reach its place on the screen, then follows it and steps down with it.
#pragma once

#include "minigames/escape/EscapeManager.h"

namespace zib {

// Moves its object, on which the camera rides.
class EscapeCameraController : public Component {
 public:
  explicit EscapeCameraController(EscapeManager& manager) : manager(manager), tuning(manager.tuning.camera) {}

  // Until it has begun to follow.
  bool IsStopped() const { return !originalDistance; }

 private:
  void OnLateUpdate() override;
  void CheckAndGetOriginalDistance(Vec3 runner);
  Routine Move(float amount);

  EscapeManager& manager;
  const EscapeCameraTuning& tuning;
  std::optional<Vec3> originalDistance;
  Vec3 velocity{0};
  bool isMoving = false;
};

}  // namespace zib
