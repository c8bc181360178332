// The runner: runs by itself, jumps on a tap, turns on a tap at a corner, and dies by trap, fireball or fall.
#pragma once

#include "engine/physics/CharacterController.h"
#include "minigames/escape/EscapeCameraController.h"
#include "minigames/escape/RunnerBody.h"

namespace zib {

class EscapePlayerController : public Component {
 public:
  EscapePlayerController(EscapeManager& manager, const EscapeCameraController& cameraController,
                         CharacterController& charControl, RunnerBody& body, Object& tutoClick)
      : manager(manager),
        tuning(manager.tuning.runner),
        cameraController(cameraController),
        charControl(charControl),
        body(body),
        tutoClick(tutoClick) {}

  // A finger came down in this frame.
  void Tap() { isTapped = true; }

  bool IsDead() const { return isDead; }
  bool IsAtCorner() const { return touchDisable; }
  Vec3 MovingDirection() const { return movingDirection; }
  float MovingSpeed() const { return isSlowed ? tuning.minMovingSpeed : tuning.maxMovingSpeed; }
  // Where on the screen its gains float up.
  Vec2 Overhead() const;

  Signal<> playerDied;
  Signal<> jumped;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override { isTapped = false; }
  void Jump();
  void CheckFall();
  void Touch(Collider3D& other);
  void Enter(const Collider3D& other);
  void SetSlowed(bool slowed);
  void GameOver();
  Routine WaitForTouch();
  void EndTutorial();
  void Turn();
  Routine FixPos(Vec3 along, float end);

  EscapeManager& manager;
  const RunnerTuning& tuning;
  const EscapeCameraController& cameraController;
  CharacterController& charControl;
  RunnerBody& body;
  Object& tutoClick;
  Handle<Object> currentLastGround;
  Vec3 movingDirection = axis::forward;
  float verticalVelocity = 0;
  // The height of the ground that was last under it.
  float groundY = groundSize;
  int jumpCount = 0;
  bool isTapped = false;
  bool touchDisable = false;
  bool isSlowed = false;
  bool isTutoDone = false;
  bool isDead = false;
};

}  // namespace zib
