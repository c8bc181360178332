#include "minigames/race/RaceCameraController.h"

namespace zib {
namespace {

constexpr float smoothTime = 0.1f;
constexpr float crashSmoothTime = 0.5f;
// Further back, to keep a wreck in view when it has come to rest.
constexpr Vec3 crashRetreat{0, 0, -6};
constexpr float shakeDuration = 1.f / 3;
constexpr float shakeAmount = 0.2f;
// The degrees that a boost adds to the view, and how quickly they come and go.
constexpr float boostWidening = 9;
constexpr float wideningRate = 6;

}  // namespace

void RaceCameraController::OnStart() {
  steady = TransformOf(*this).position;
  originalDistance = steady - TransformOf(player).position;
  defaultFOV = mainCam.lens.fieldOfView;
}

void RaceCameraController::ShakeCamera() { currentShakeDuration = shakeDuration; }

void RaceCameraController::OnLateUpdate() {
  if (DeltaTime() == 0) return;
  const bool isRacing = manager.State() == GameState::Playing;
  const Vec3 target = TransformOf(player).position + originalDistance + (isRacing ? Vec3{0} : crashRetreat);
  steady = SmoothDamp(steady, target, velocity, isRacing ? smoothTime : crashSmoothTime, DeltaTime());
  if (player.Turn()) steady.x = target.x;
  currentShakeDuration -= DeltaTime();
  const Vec3 shake =
      currentShakeDuration > 0 ? InsideUnitSphere(GetEngine().effectsRandom) * shakeAmount : Vec3{0};
  TransformOf(*this).position = steady + shake;
  horizon.position.z = steady.z;

  float& view = mainCam.lens.fieldOfView;
  view = Mix(defaultFOV + (player.IsBoosting() ? boostWidening : 0), view,
             std::exp(-wideningRate * DeltaTime()));
}

}  // namespace zib
