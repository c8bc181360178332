// A traffic car: keeps to its lane, pulls out round what lies ahead, and is wrecked by whatever it hits.
#pragma once

#include "engine/physics/RigidBody3D.h"
#include "minigames/race/LaneChange.h"

namespace zib {

struct CarLights {
  Handle<Object> leftIndicator, rightIndicator;
  // Shown on a car that comes the wrong way.
  Handle<Object> warning;
};

class CarController : public Component {
 public:
  static constexpr auto tag = "Car";

  CarController(RigidBody3D& rigid, Random& random, CarLights lights)
      : rigid(rigid), lights(std::move(lights)), random(random) {}

  // Puts it on the road as good as new.
  void SetOff(Vec3 at, float newSpeed, float newTurnTime, bool isReverse);
  // It stops driving for good, and is left to the physics.
  void Wreck();

  bool IsWrecked() const { return stopMoving; }
  bool IsReverseCar() const { return isReverseCar; }
  const std::optional<LaneChange>& Turn() const { return turn; }

  RigidBody3D& rigid;
  const CarLights lights;

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;

  bool Senses(Vec3 offset, Vec3 direction, float reach) const;
  void ChooseLane();
  void OnContact(const Collider3D& other);

  Random& random;
  float speed = 0;
  float turnTime = 0;
  bool stopMoving = false;
  bool isReverseCar = false;
  std::optional<LaneChange> turn;
  // From what hit it, and for how many more steps that pushes.
  Vec3 knock{0};
  int knockSteps = 0;
};

}  // namespace zib
