// The fireball: rolls after the runner along the path, turns at its corners and jumps its gaps.
#pragma once

#include "engine/physics/CharacterController.h"
#include "minigames/escape/EscapeManager.h"

namespace zib {

class FireBallController : public Component {
 public:
  // `ball` is the part of it that rolls.
  FireBallController(EscapeManager& manager, CharacterController& charControl, Transform3D& ball)
      : manager(manager), tuning(manager.tuning.fireBall), charControl(charControl), ball(ball) {}

  // Shows it and sets it rolling.
  void Initial();
  float DistanceToRunner() const;

  Signal<> woke;

 private:
  void OnUpdate() override;
  float Speed() const;
  void MoveDown();
  void Touch(Collider3D& other);
  void LookAhead(Vec3 piece, float length);
  Routine RollPast(Vec3 point);
  Routine CheckAndTurn(Vec3 corner);
  Routine CheckAndEnableJump(Vec3 brink, float force);

  EscapeManager& manager;
  const FireBallTuning& tuning;
  CharacterController& charControl;
  Transform3D& ball;
  Handle<Object> currentLastGround, currentObject;
  Vec3 movingDir = axis::forward;
  float verticalVelocity = 0;
  // Of the jump that is due when it next leaves the ground.
  std::optional<float> jumpForce;
};

}  // namespace zib
