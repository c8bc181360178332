// Runs the escape: lays its path, wakes the fireball, and turns the runner's death into the continue offer.
#pragma once

#include "engine/space/Camera3D.h"
#include "minigames/escape/EscapePools.h"
#include "minigames/frame/MiniGame.h"
#include "minigames/parts/GameState.h"

namespace zib {

class EscapePlayerController;
class FireBallController;

class EscapeManager : public Component {
 public:
  explicit EscapeManager(MiniGame& game)
      : game(game), tuning(game.tuning), generator(tuning.path, game.random) {}

  // One more step of the path.
  void CreatePath();
  void GameOver();
  GameState State() const { return state; }

  MiniGame& game;
  const EscapeTuning tuning;
  EscapePools pools;
  Handle<EscapePlayerController> playerController;
  Handle<FireBallController> fireBall;
  Handle<Camera3D> camera;
  // With the piece that the runner starts on.
  Handle<Object> startPoint;

 private:
  void OnStart() override;
  Routine CheckAndEnableFireball();
  Routine WaitAndHideStartPoint();

  PathGenerator generator;
  GameState state = GameState::Prepare;
};

}  // namespace zib
