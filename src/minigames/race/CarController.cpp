/*
 * Drives one pooled traffic car: SetOff puts it on the road, the updates drive it, and Wreck hands
 * it to the physics until the next SetOff. Fixed steps set its speed and may choose a lane, and
 * OnUpdate carries the slide out and blinks the lights. Two fields tie these together: stopMoving
 * ends the driving, and turn bars a new choice of lane until the slide is over.
 */
#include "minigames/race/CarController.h"

#include "engine/physics/Physics3D.h"

namespace zib {
namespace {

// The physics may move a driving car along the road alone; sideways it slides by LaneChange
// writing its position.
constexpr RigidBody3DDef driving{.mass = 4, .freeToMove = axis::forward, .freeToTurn = Vec3{0}};
constexpr float wreckDrag = 0.6f;

constexpr Vec3 eye{0, 0.5f, 0};
constexpr float lookAhead = 15;
// Ahead of and behind the place that it would pull out to.
constexpr float clearance = 10;
constexpr float tiltAngle = 15;

constexpr float knockLift = 6;
constexpr float knockForce = 100;
constexpr float knockTorque = 40;
constexpr float blinkTime = 0.2f;

}  // namespace

void CarController::OnCreate() {
  rigid.entered.Connect(*this, [this](const Contact3D& contact) { OnContact(*contact.other); });
}

void CarController::SetOff(Vec3 at, float newSpeed, float newTurnTime, bool isReverse) {
  speed = newSpeed;
  turnTime = newTurnTime;
  isReverseCar = isReverse;
  stopMoving = false;
  turn.reset();
  knockSteps = 0;
  rigid.Reset(driving);
  TransformOf(*this).position = at;
  TransformOf(*this).rotation = {0, isReverse ? 180 : 0, 0};
  lights.warning->SetActive(isReverse);
  GetObject().Show();
}

void CarController::Wreck() {
  stopMoving = true;
  turn.reset();
  rigid.ReleaseConstraints();
  rigid.drag = wreckDrag;
  lights.warning->Hide();
}

void CarController::OnFixedUpdate() {
  if (knockSteps > 0) {
    --knockSteps;
    rigid.AddForce(Normalized(axis::up * knockLift + knock) * knockForce);
    rigid.AddTorque(knock * knockTorque);
  }
  // The knock comes before this return, because a car that is being knocked has stopped moving
  // already.
  if (stopMoving) return;
  rigid.velocity = axis::forward * (isReverseCar ? -speed : speed);
  // A wrong-way car keeps its lane: LaneChange writes the heading from 0, which would undo its 180
  // degrees.
  if (!isReverseCar && !turn && Senses(Vec3{0}, axis::forward, lookAhead)) ChooseLane();
}

void CarController::OnUpdate() {
  if (turn && !turn->Advance(TransformOf(*this), DeltaTime())) turn.reset();
  const bool isLit = std::fmod(GetScene().Now(), 2 * blinkTime) < blinkTime;
  lights.leftIndicator->SetActive(isLit && (stopMoving || (turn && turn->side < 0)));
  lights.rightIndicator->SetActive(isLit && (stopMoving || (turn && turn->side > 0)));
}

bool CarController::Senses(Vec3 offset, Vec3 direction, float reach) const {
  const Vec3 origin = TransformOf(*this).position + eye + offset;
  return GetScene().Shared<Physics3D>().RayCast(origin, direction, reach).has_value();
}

void CarController::ChooseLane() {
  const float x = TransformOf(*this).position.x;
  const auto isFree = [&](float side) {
    // At x = 8 the right side gives 8 < 8 and is refused, while the left gives -8 < 8 and goes on
    // to the ray.
    return side * std::nearbyint(x) < lanes::outermost && !Senses(Vec3{0}, axis::right * side, lanes::width);
  };
  const bool isLeftFree = isFree(-1);
  const bool isRightFree = isFree(1);
  if (!isLeftFree && !isRightFree) return;
  const float side = isRightFree && (!isLeftFree || random.Float(0, 1) <= 0.5f) ? 1 : -1;
  const Vec3 beside = axis::right * side * lanes::width;
  // With the gap taken, turn stays empty, and the next fixed step looks again.
  if (Senses(beside, axis::forward, clearance) || Senses(beside, -axis::forward, clearance)) return;
  turn = {.side = side, .startX = x, .duration = turnTime, .angle = tiltAngle};
}

// While the race is on, the player's car wrecks what it hits before that hears of it.
void CarController::OnContact(const Collider3D& other) {
  if (stopMoving || (other.tag != tag && other.tag != "Player")) return;
  Wreck();
  knock = TransformOf(*this).position - TransformOf(other).position;
  knockSteps = 2;
}

}  // namespace zib
