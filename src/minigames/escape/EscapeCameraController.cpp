#include "minigames/escape/EscapeCameraController.h"

#include "minigames/escape/EscapePlayerController.h"

namespace zib {
namespace {

// The runner is followed from when it is to the right of this and below it.
constexpr Vec2 runnersPlace{0.5f, 0.6f};
// Less is the unevenness of a runner's footing.
constexpr float leastDrop = 0.05f;

}  // namespace

void EscapeCameraController::OnLateUpdate() {
  const EscapePlayerController& player = *manager.playerController;
  const Vec3 runner = TransformOf(player).position;
  if (IsStopped()) CheckAndGetOriginalDistance(runner);
  if (!originalDistance || player.IsDead()) return;

  Vec3& position = TransformOf(*this).position;
  const Vec3 lag = runner + *originalDistance - position;
  // Aiming past the runner would make the picture judder.
  const float reach = player.MovingSpeed() * tuning.followSpeedFactor * DeltaTime();
  const Vec3 target = position + glm::clamp(lag, Vec3{0}, Vec3{reach, 0, reach});
  position = SmoothDamp(position, target, velocity, tuning.smoothTime, DeltaTime());
  if (-lag.y > leastDrop && !isMoving) Run(Move(-lag.y));
}

void EscapeCameraController::CheckAndGetOriginalDistance(Vec3 runner) {
  const Vec2 seen = manager.camera->ToViewport(runner);
  if (seen.x >= runnersPlace.x && seen.y <= runnersPlace.y)
    originalDistance = TransformOf(*this).position - runner;
}

// The mist in which the rocks fade sinks with the camera.
Routine EscapeCameraController::Move(float amount) {
  isMoving = true;
  float& y = TransformOf(*this).position.y;
  Vec2& mist = manager.camera->atmosphere.mist;
  const float startY = y;
  const Vec2 startMist = mist;
  for (float t = 0; t < tuning.goDownSmoothTime && !manager.playerController->IsDead();) {
    co_await NextFrame{};
    t += DeltaTime();
    const float drop = amount * Clamp01(t / tuning.goDownSmoothTime);
    y = startY - drop;
    mist = startMist - drop;
  }
  isMoving = false;
}

}  // namespace zib
