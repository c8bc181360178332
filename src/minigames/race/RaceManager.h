// The state of a race: its start, a point every half second, the engine's sound and the game over.
#pragma once

#include "engine/audio/AudioSource.h"
#include "minigames/frame/MiniGame.h"
#include "minigames/parts/GameState.h"

namespace zib {

class RaceManager : public Component {
 public:
  RaceManager(MiniGame& game, AudioSource& engine) : game(game), engine(engine) {}

  GameState State() const { return gameState; }
  void GameOver();

 private:
  void OnStart() override { StartGame(); }
  void OnUpdate() override;
  void StartGame();

  MiniGame& game;
  AudioSource& engine;
  GameState gameState = GameState::Prepare;
};

}  // namespace zib
