/*
 * OnUpdate carries the runner forward, applies gravity and jumps, and looks for a fall, while the
 * collider's signals report what it meets. Reaching a corner piece starts WaitForTouch, which
 * takes over the tap until the runner turns or runs off the edge. Turn scores, swaps the direction
 * and lets FixPos centre the runner on the new stretch. Every death goes through GameOver, and
 * isDead then ends the routines.
 */
#include "minigames/escape/EscapePlayerController.h"

#include "engine/physics/Physics3D.h"
#include "minigames/escape/Pieces.h"

namespace zib {
namespace {

constexpr std::array listDeadTag{"ThornTrap", "Saw", "IceTrap", "FireTrap", "Bullet", "Obstacle"};
constexpr int mostJumps = 2;
// With nothing under it, a runner this far below the ground has fallen.
constexpr float fallDepth = 0.2f;
constexpr float rayLength = 20;
constexpr float headroom = 4.6f;

bool IsDeadly(const Collider3D& collider) { return std::ranges::count(listDeadTag, collider.tag) > 0; }

}  // namespace

Vec2 EscapePlayerController::Overhead() const {
  return manager.camera->ToScreen(TransformOf(*this).position + axis::up * headroom);
}

void EscapePlayerController::OnCreate() {
  charControl.touched.Connect(*this, [this](Collider3D& other) { Touch(other); });
  charControl.entered.Connect(*this, [this](const Contact3D& contact) { Enter(*contact.other); });
}

void EscapePlayerController::OnUpdate() {
  const float step = DeltaTime();
  // The first corner's lesson stops time, and a tap made then must turn the runner and not make it
  // jump.
  if (manager.State() != GameState::Playing || step == 0) return;
  TransformOf(*this).position += movingDirection * MovingSpeed() * step;
  if (charControl.IsGrounded()) {
    body.PlayRun();
    jumpCount = 0;
    verticalVelocity = 0;
  }
  // Gravity follows the reset above, so a runner on the ground is still pressed down a little:
  // with gravity 30 and a step of 0.02 its speed is -0.6. A jump replaces this speed instead of
  // adding to it.
  verticalVelocity -= tuning.gravity * step;
  if (isTapped && !touchDisable && jumpCount < mostJumps && !cameraController.IsStopped()) Jump();
  charControl.Move(axis::up * verticalVelocity * step);
  if (!isDead) CheckFall();
}

void EscapePlayerController::Jump() {
  verticalVelocity = isSlowed ? tuning.minJumpForce : tuning.maxJumpForce;
  // The count returns to 0 on the ground, so the second jump is one made in the air and has its
  // own animation.
  if (++jumpCount == mostJumps) {
    body.PlaySanto();
  } else {
    body.PlayJump();
  }
  jumped.Raise();
}

// The ground counts whether it is touched or jumped over, so that a stair passed in the air lowers it too.
void EscapePlayerController::CheckFall() {
  const Vec3 feet = TransformOf(*this).position;
  // The ray starts one unit above the feet, so that ground level with them, or slightly higher, is
  // not missed.
  if (const auto below = GetScene().Shared<Physics3D>().RayCast(feet + axis::up, -axis::up, rayLength)) {
    // Kept when the ray finds nothing: with the last ground at 3, the runner has fallen at 2.8.
    groundY = below->point.y;
  } else if (!charControl.IsGrounded() && feet.y <= groundY - fallDepth) {
    GameOver();
    body.PlayerFall(Normalized(movingDirection - 3.f * axis::up) * 2.f * tuning.maxMovingSpeed);
  }
}

void EscapePlayerController::Touch(Collider3D& other) {
  Object& piece = other.GetObject();
  // Contact with the same corner can be reported again, and a second WaitForTouch must not start.
  // Such a repeat goes on to the last branch.
  if (other.tag == "LastGround" && &piece != currentLastGround.Get()) {
    currentLastGround = piece;
    touchDisable = true;
    Run(WaitForTouch());
  } else if (other.tag == "SpeedDownTrap") {
    // Wading lasts until something harmless is touched, such as plain ground.
    SetSlowed(true);
  } else if (IsDeadly(other)) {
    GameOver();
    body.PushPlayerAway(OtherWay(movingDirection));
    if (other.tag == "FireTrap") body.Burn();
    if (other.tag == "IceTrap") body.Freeze();
    if (other.tag == "ThornTrap") piece.Get<ThornTrapController>()->GoUp();
  } else {
    SetSlowed(false);
  }
}

void EscapePlayerController::Enter(const Collider3D& other) {
  // Solid things are dealt with in Touch.
  if (!other.isTrigger) return;
  if (IsDeadly(other)) {
    GameOver();
    body.PushPlayerAway(OtherWay(movingDirection));
  } else if (other.tag == "FireBall") {
    GameOver();
    body.HandlePlayerHitFireBall();
  }
}

void EscapePlayerController::SetSlowed(bool slowed) {
  // Touches may repeat, but the body is told only when the state changes.
  if (std::exchange(isSlowed, slowed) != slowed) body.SetWading(slowed);
}

// Without its controller it touches nothing more, and so dies only once.
void EscapePlayerController::GameOver() {
  isDead = true;
  charControl.SetEnabled(false);
  // Death during the lesson would otherwise leave time stopped.
  EndTutorial();
  playerDied.Raise();
}

Routine EscapePlayerController::WaitForTouch() {
  while (!isDead) {
    const Vec3 beyondMiddle = TransformOf(*this).position - TransformOf(*currentLastGround).position;
    // The distance past the middle, measured along the run: on a piece 4 long, the edge is 2
    // beyond it.
    if (glm::dot(beyondMiddle, movingDirection) >= groundSize / 2) {
      GameOver();
      body.PlayerFall((movingDirection - axis::up) * 1.5f * tuning.maxMovingSpeed);
      break;
    }
    // On every frame, since a pause made in the frame of the arrival sets time going again when it ends.
    if (!isTutoDone) {
      GetScene().timeScale = 0;
      tutoClick.Show();
    }
    // A tap while a panel is open does not count as a turn.
    if (isTapped && manager.game.frame.IsPlaying()) {
      EndTutorial();
      Turn();
      break;
    }
    co_await NextFrame{};
  }
}

void EscapePlayerController::EndTutorial() {
  isTutoDone = true;
  // Where no lesson is showing, the time scale is left alone, as something else may have set it.
  if (!tutoClick.IsActive()) return;
  tutoClick.Hide();
  GetScene().timeScale = 1;
}

void EscapePlayerController::Turn() {
  manager.game.frame.Score(1);
  manager.game.sound.Play("tick");
  manager.game.feedback.Points(1, Overhead());
  currentLastGround->Get<LastGroundController>()->Change();
  touchDisable = false;
  // This must come before the direction changes. The runner is centred along the old direction, on
  // the corner's middle, while it already runs along the new one.
  Run(FixPos(movingDirection, glm::dot(TransformOf(*currentLastGround).position, movingDirection)));
  movingDirection = OtherWay(movingDirection);
  TransformOf(*this).rotation.y = YawOf(movingDirection);
}

// Glides along one axis, onto the middle of the new stretch.
Routine EscapePlayerController::FixPos(Vec3 along, float end) {
  Vec3& position = TransformOf(*this).position;
  const float start = glm::dot(position, along);
  for (float t = 0; t < tuning.smoothFixedPosTime && !isDead;) {
    t += DeltaTime();
    // Only the part of the position along this axis is replaced, so running and jumping go on
    // undisturbed. Going from 10 to 9, it is at 9.5 after half the time. The axis must have length
    // 1 for the sum to come out right.
    position += along * (Mix(start, end, Clamp01(t / tuning.smoothFixedPosTime)) - glm::dot(position, along));
    co_await NextFrame{};
  }
}

}  // namespace zib
