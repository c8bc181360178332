/*
 * Rolls the fireball along movingDir at a pace set by its distance to the runner, and then lets
 * MoveDown apply gravity or a due jump. Touches steer it: a corner starts a routine that turns it,
 * and another piece makes it cast rays ahead and, before a gap, make a jump ready. Initial must
 * run first, because it connects those touches.
 */
#include "minigames/escape/FireBallController.h"

#include "engine/physics/Physics3D.h"
#include "minigames/escape/EscapePlayerController.h"

namespace zib {
namespace {

// Of the runner's top speed.
constexpr float catchingUp = 1.2f;
constexpr float fallingBack = 0.9f;
constexpr float degreesPerUnit = 20;
// Above a piece's origin: low enough to meet the next one even down a stair.
constexpr float lookHeight = 0.5f;

}  // namespace

void FireBallController::Initial() {
  charControl.touched.Connect(*this, [this](Collider3D& other) { Touch(other); });
  GetObject().Show();
  manager.game.sound.Play("fireBall");
  woke.Raise();
}

float FireBallController::DistanceToRunner() const {
  return glm::distance(TransformOf(*this).position, TransformOf(*manager.playerController).position);
}

// With maxDistance 10 and a top speed of 8, it rolls at 9.6 when 12 away and at 7.2 when 9 away.
float FireBallController::Speed() const {
  const float excess = DistanceToRunner() - tuning.maxDistance;
  return manager.tuning.runner.maxMovingSpeed * (excess > 0 ? catchingUp : excess < 0 ? fallingBack : 1);
}

void FireBallController::OnUpdate() {
  const float way = Speed() * DeltaTime();
  if (way == 0) return;
  TransformOf(*this).position += movingDir * way;
  ball.rotation.x = std::fmod(ball.rotation.x + way * degreesPerUnit, 360.f);
  MoveDown();
}

void FireBallController::MoveDown() {
  if (charControl.IsGrounded()) {
    // Set afresh and not added up, so that a later fall starts slowly however long it has rolled
    // on the ground.
    verticalVelocity = -tuning.gravity * DeltaTime();
  } else if (jumpForce) {
    verticalVelocity = *jumpForce;
    jumpForce.reset();
  } else {
    verticalVelocity -= tuning.gravity * DeltaTime();
  }
  charControl.Move(axis::up * verticalVelocity * DeltaTime());
}

void FireBallController::Touch(Collider3D& other) {
  Object& piece = other.GetObject();
  const bool isCorner = other.tag == "LastGround";
  Handle<Object>& current = isCorner ? currentLastGround : currentObject;
  // Corners are remembered apart from other pieces, so touching the corner again after the next
  // piece does not start a second turn.
  if (&piece == current.Get()) return;
  current = piece;
  const Vec3 at = TransformOf(piece).position;
  if (isCorner) return Run(CheckAndTurn(at));
  LookAhead(at, other.tag == "SawTrap" ? sawTrapSize : groundSize);
}

void FireBallController::LookAhead(Vec3 piece, float length) {
  Physics3D& physics = GetScene().Shared<Physics3D>();
  const Vec3 origin = piece + axis::up * lookHeight;
  if (physics.RayCast(origin, movingDir, length)) return;
  // From the middle of a ground piece, a neighbour begins 1.4 ahead and a piece past one gap 4.2
  // ahead. The first ray covers 0 to 2.8 and this one 2.8 to 5.6, so each finds just its own case.
  const bool isOneStep = physics.RayCast(origin + movingDir * length, movingDir, groundSize).has_value();
  // Not before the brink, since it also leaves the ground on its way down a stair.
  const Vec3 brink = piece + movingDir * length / 2.f;
  Run(CheckAndEnableJump(brink, isOneStep ? tuning.oneStepJumpForce : tuning.twoStepJumpForce));
}

Routine FireBallController::RollPast(Vec3 point) {
  while (glm::dot(TransformOf(*this).position - point, movingDir) < 0) co_await NextFrame{};
}

Routine FireBallController::CheckAndTurn(Vec3 corner) {
  co_await RollPast(corner);
  Vec3& position = TransformOf(*this).position;
  // Takes back the overshoot, say 0.3 past the corner, so that the new stretch is rolled along its
  // middle line.
  position += movingDir * glm::dot(corner - position, movingDir);
  movingDir = OtherWay(movingDir);
  ball.rotation.y = YawOf(movingDir);
}

Routine FireBallController::CheckAndEnableJump(Vec3 brink, float force) {
  co_await RollPast(brink);
  jumpForce = force;
}

}  // namespace zib
