// Follows the player's car, slides with its lane changes, widens for a boost and shakes at the crash.
#pragma once

#include "engine/space/Camera3D.h"
#include "minigames/race/RacePlayerController.h"

namespace zib {

class RaceCameraController : public Component {
 public:
  // The `horizon` is carried along, so that it never comes closer.
  RaceCameraController(Camera3D& mainCam, RacePlayerController& player, const RaceManager& manager,
                       Transform3D& horizon)
      : mainCam(mainCam), player(player), manager(manager), horizon(horizon) {}

  void ShakeCamera();

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Camera3D& mainCam;
  RacePlayerController& player;
  const RaceManager& manager;
  Transform3D& horizon;
  Vec3 originalDistance{0};
  float defaultFOV = 0;
  // Where it is without the shake, and how fast that moves.
  Vec3 steady{0};
  Vec3 velocity{0};
  float currentShakeDuration = 0;
};

}  // namespace zib
