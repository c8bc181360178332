/*
 * Gives the pooled pieces their motion, rewards and shots. A piece is hidden and shown again many
 * times, so lasting connections belong in OnCreate, and whatever one placement needs is set or
 * started in OnEnable. Coins and bullets hide themselves when they are done, which frees them for
 * the pools. The torus trap watches the runner and takes its bullet from those pools.
 */
#include "minigames/escape/Pieces.h"

#include "engine/animation/Tween.h"
#include "minigames/escape/EscapePlayerController.h"

namespace zib {
namespace {

constexpr Vec2 coinSpeeds{4, 7};
constexpr float coinRise = 10;
constexpr float thornRise = 0.6f;
constexpr float thornTime = 0.1f;
constexpr float strokeTime = 2;
// Degrees a second.
constexpr float gearSpin = 300;
constexpr float bulletHeight = 0.65f;
// Half a screen above the top edge.
constexpr float bulletsEnd = 1.5f;

}  // namespace

void LastGroundController::ShowLit(bool isLit) {
  original.SetActive(!isLit);
  highLight.SetActive(isLit);
}

void EscapeCoinController::OnCreate() {
  collider.entered.Connect(*this, [this](const Contact3D& contact) {
    if (contact.other->tag != "Player") return;
    // Switched off at once, so that the coin pays only once while it rises. OnEnable switches it
    // on for the next placement.
    collider.SetEnabled(false);
    manager.game.sound.Coins();
    manager.game.frame.CoinsBonus();
    manager.game.feedback.Coins(LoaderGame::bonusCoins, manager.playerController->Overhead());
    Run(Up());
  });
}

void EscapeCoinController::OnEnable() {
  collider.SetEnabled(true);
  speed = GetEngine().effectsRandom.Float(coinSpeeds.x, coinSpeeds.y);
}

void EscapeCoinController::OnUpdate() {
  float& yaw = TransformOf(*this).rotation.y;
  // The step is the same in every frame, and DeltaTime only tells whether time is running.
  if (DeltaTime() > 0) yaw = std::fmod(yaw + speed, 360.f);
}

Routine EscapeCoinController::Up() {
  for (float t = 0; t < 1; t += DeltaTime()) {
    TransformOf(*this).position.y += coinRise * DeltaTime();
    co_await NextFrame{};
  }
  GetObject().Hide();
}

void ThornTrapController::GoUp() {
  float& y = TransformOf(*this).position.y;
  // The start is held by value while y changes, so a thorn at 0 ends at 0.6 and does not add up
  // its own progress.
  Tween(GetObject(), TweenChannel::Position, {.duration = thornTime},
        [&y, start = y](float t) { y = start + thornRise * t; });
}

// Each stroke ends at an end of the slot, wherever the last placement left the blade.
Routine SawTrapController::MoveGear() {
  for (float side = 1;; side = -side) {
    const float start = gear.position.x;
    for (float t = 0; t < strokeTime;) {
      co_await NextFrame{};
      t += DeltaTime();
      // The clamp stops the last frame of a stroke from overshooting. From the middle, the first
      // stroke is at 0.5 after one second, and later ones cross from end to end.
      gear.position.x = Mix(start, side * sawTravel, Clamp01(t / strokeTime));
      gear.rotation.z -= side * gearSpin * DeltaTime();
    }
  }
}

Routine TorusTrapController::CheckAndFire() {
  const Transform3D& trap = TransformOf(*this);
  // A trap at yaw 0 compares x, and a turned one compares z. Both are rounded, so a runner at 5.4
  // is in line with a trap at 5.
  const Vec3 across = trap.rotation.y == 0 ? axis::right : axis::forward;
  const auto lineOf = [across](const Transform3D& thing) {
    return RoundToInt(glm::dot(thing.position, across));
  };
  const EscapePlayerController& runner = *manager.playerController;
  while (!runner.IsDead() && lineOf(TransformOf(runner)) != lineOf(trap)) co_await NextFrame{};
  // The wait also ends when the runner dies, and then no shot is due.
  if (!runner.IsDead()) Fire();
}

void TorusTrapController::Fire() {
  const Transform3D& trap = TransformOf(*this);
  // Half a turn from the trap's yaw sends the bullet back down the stretch. The bullet pool does
  // not grow, so with none waiting there is neither shot nor sound.
  if (manager.pools.Place({Piece::Bullet, trap.position + axis::up * bulletHeight, trap.rotation.y - 180}))
    manager.game.sound.Play("shot");
}

void BulletController::OnUpdate() {
  Transform3D& bullet = TransformOf(*this);
  bullet.position += FromEuler(bullet.rotation) * axis::forward * manager.tuning.bulletSpeed * DeltaTime();
  if (manager.camera->ToViewport(bullet.position).y >= bulletsEnd) GetObject().Hide();
}

}  // namespace zib
