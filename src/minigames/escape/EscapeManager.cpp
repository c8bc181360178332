/*
 * Lays the opening stretch, then starts play and two routines that wait on the runner's progress.
 * One wakes the fireball and the other hides the starting place; the runner's death comes back
 * through playerDied and ends the game.
 */
#include "minigames/escape/EscapeManager.h"

#include "minigames/escape/EscapePlayerController.h"
#include "minigames/escape/FireBallController.h"

namespace zib {
namespace {

constexpr int runUp = 5;
constexpr float deathTime = 2;
// A whole screen above the top edge.
constexpr float farBehind = 2;

}  // namespace

void EscapeManager::OnStart() {
  playerController->playerDied.Connect(*this, [this] { GameOver(); });
  // The plain ground comes first, so the generated path carries on from its end.
  for (int i = 0; i < runUp; ++i) pools.Place(generator.CreateGround());
  for (int i = 0; i < tuning.path.initialGround; ++i) CreatePath();
  game.frame.RestoreScoreContinue();
  // The runner stands still until this is set, so the path is laid by then.
  state = GameState::Playing;
  Run(CheckAndEnableFireball());
  Run(WaitAndHideStartPoint());
}

void EscapeManager::CreatePath() {
  for (const PiecePlace& placement : generator.CreatePath(game.frame.CurrentScore())) pools.Place(placement);
}

void EscapeManager::GameOver() {
  game.sound.Play("gameOver");
  state = GameState::GameOver;
  // The offer waits 2 s, while the death can be seen.
  game.frame.ContinueMenuAfter(deathTime);
}

Routine EscapeManager::CheckAndEnableFireball() {
  while (fireBall->DistanceToRunner() < tuning.fireBall.maxDistance) co_await NextFrame{};
  // Begins once the runner is at least maxDistance ahead.
  fireBall->Initial();
}

Routine EscapeManager::WaitAndHideStartPoint() {
  while (camera->ToViewport(TransformOf(*startPoint).position).y <= farBehind) co_await Seconds{0.5f};
  startPoint->Hide();
}

}  // namespace zib
