/*
 * Takes the race from Prepare through Playing to GameOver, a state that the car and the camera
 * poll through State().
 */
#include "minigames/race/RaceManager.h"

namespace zib {
namespace {

constexpr float pointTime = 0.5f;
constexpr float crashTime = 2;

}  // namespace

void RaceManager::StartGame() {
  game.frame.RestoreScoreContinue();
  gameState = GameState::Playing;
  Every("Score", pointTime, pointTime, [this] { game.frame.Score(1); });
}

void RaceManager::GameOver() {
  gameState = GameState::GameOver;
  // Without this the repeating timer of StartGame would go on scoring after the crash.
  Cancel("Score");
  game.sound.Play("gameOver");
  game.frame.ContinueMenuAfter(crashTime);
}

// The engine also falls silent for a pause.
void RaceManager::OnUpdate() {
  const bool isDriving = gameState == GameState::Playing && game.frame.IsPlaying();
  if (isDriving != engine.IsPlaying()) isDriving ? engine.Play() : engine.Stop();
}

}  // namespace zib
