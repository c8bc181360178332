#include "minigames/race/RacePlayerController.h"

#include "minigames/race/RaceCoinController.h"

namespace zib {
namespace {

constexpr float mass = 12;
constexpr float rampStepTime = 0.5f;
// A boost holds this long after the last release, and then runs down by a share of a step every frame.
constexpr float boostTime = 1;
constexpr float runDownShare = 0.1f;

// A hit shoves the car aside, and forwards by twice what its speed lacks of this.
constexpr float sideImpulse = 40;
constexpr float shovelessSpeed = 200;
constexpr float spinTorque = 500;
// The speed that lifts a wreck far enough off the road to turn over.
constexpr float hop = 22;
constexpr float wreckDrag = 0.93f;

}  // namespace

void RacePlayerController::OnStart() {
  rigid.Reset({.maxAngularVelocity = tuning.maxAngularVelocity,
               .mass = mass,
               .freeToMove = axis::forward,
               .freeToTurn = Vec3{0}});
  rigid.entered.Connect(*this, [this](const Contact3D& contact) { OnContact(contact); });
  Run(SpeedRamp());
}

Routine RacePlayerController::SpeedRamp() {
  while (currentSpeed < tuning.playerSpeed && IsRacing()) {
    currentSpeed += SpeedStep();
    co_await Seconds{rampStepTime};
  }
  currentSpeed = tuning.playerSpeed;
}

void RacePlayerController::OnFixedUpdate() {
  if (IsRacing()) rigid.velocity = axis::forward * currentSpeed;
  if (spinSteps > 0) Spin();
}

void RacePlayerController::OnUpdate() {
  if (!IsRacing()) return;
  if (turn && !turn->Advance(TransformOf(*this), DeltaTime())) turn.reset();
  if (GetScene().Now() - timeAtMouseUp < boostTime) return;
  if (currentSpeed > tuning.playerSpeed) {
    currentSpeed -= SpeedStep() * runDownShare;
  } else {
    SetBoosting(false);
  }
}

void RacePlayerController::OnTouch(bool isDown) {
  if (!IsRacing() || !game.frame.IsPlaying() || turn) return;
  const Vec2 finger = GetEngine().touch.Position();
  if (isDown) {
    mouseDownPosition = finger;
    return;
  }
  timeAtMouseUp = GetScene().Now();
  const Display& display = GetEngine().display;
  // A finger that slid in over the screen's left edge makes no swipe.
  if (!mouseDownPosition || RoundToInt(display.ToPixel(*mouseDownPosition).x) == 0) return;
  const Vec2 swipe = (finger - *mouseDownPosition) / display.View().Size();
  if (std::abs(swipe.y) >= tuning.verticalThresholdSwipe) {
    currentSpeed += SpeedStep();
    game.sound.Play("boost");
    SetBoosting(true);
  }
  if (std::abs(swipe.x) > tuning.horizontalThresholdSwipe) ChangeLane(swipe.x > 0 ? 1 : -1);
}

void RacePlayerController::SetBoosting(bool on) {
  if (std::exchange(isBoosting, on) != on) boosted.Raise(on);
}

void RacePlayerController::ChangeLane(float side) {
  game.sound.Play("turn");
  const float x = std::nearbyint(TransformOf(*this).position.x);
  // From an outer lane the car slides in without turning its nose.
  const LaneChange change{.side = side,
                          .startX = x,
                          .duration = tuning.turnTime,
                          .angle = std::abs(x) < lanes::outermost ? tuning.rotateAngle : 0};
  if (std::abs(change.EndX()) > lanes::outermost) return;
  turn = change;
  turned.Raise();
}

void RacePlayerController::OnContact(const Contact3D& contact) {
  if (!IsRacing()) return;
  Object& other = contact.other->GetObject();
  if (auto* car = other.Get<CarController>()) return Hit(*car, contact.impulse);
  if (contact.other->tag != RaceCoinController::tag) return;
  game.frame.Coins();
  game.sound.Coins();
  other.Hide();
  coinTaken.Raise();
}

void RacePlayerController::Hit(CarController& car, float impulse) {
  const Vec3 towardsCar = TransformOf(car).position - TransformOf(*this).position;
  health -= impulse;
  car.Wreck();
  game.sound.Play("bump");
  carHit.Raise();
  if (health <= 0 || currentSpeed >= tuning.playerSpeed) Die(towardsCar);
  rigid.AddImpulse({towardsCar.x < 0 ? sideImpulse : -sideImpulse, 0, 2 * (shovelessSpeed - currentSpeed)});
}

void RacePlayerController::Die(Vec3 towardsCar) {
  turn.reset();
  SetBoosting(false);
  rigid.ReleaseConstraints();
  rigid.drag = wreckDrag;
  rigid.velocity.y = hop;
  crashTorque = -Normalized(towardsCar) * spinTorque;
  spinSteps = 3;
  playerDied.Raise();
}

// Two steps of torque choose the way round about each axis, and then it spins as fast as it can.
void RacePlayerController::Spin() {
  if (--spinSteps > 0) return rigid.AddTorque(crashTorque);
  for (int i = 0; i < 3; ++i)
    rigid.angularVelocity[i] = std::copysign(rigid.maxAngularVelocity, rigid.angularVelocity[i]);
}

}  // namespace zib
