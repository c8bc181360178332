// The memory game: what a right or a wrong tile is worth, the levels and the lives.
#pragma once

#include "minigames/frame/GamePet.h"
#include "minigames/memory/MemoryBlockGenerator.h"

namespace zib {

struct MemoryWidgets {
  Handle<Label> livesCount;
  Handle<ProgressBar> livesValue;
  Handle<GamePet> pet;
  // Points at the pets of the first board, and is gone after it.
  Handle<Object> tuto;
};

// A new game is the frame's restart, which loads the scene anew at the first level; so nothing here deals
// a first board again, or turns every tile back, at a player's touch.
class MemoryGameManager : public Component {
 public:
  MemoryGameManager(MiniGame& game, MemoryBlockGenerator& blockGenerator, MemoryWidgets widgets);

  bool TakesTaps() const { return !isPreparing && !isGameOver; }
  int Level() const { return level; }

  // Every pet of a board has been found.
  Signal<> won;

 private:
  void OnStart() override;
  void Deal();
  void GameStart();
  void Click(MemoryBlock& block);
  void Score(Vec2 at);
  void Oops();
  Routine GoToLevel(int newLevel);
  void Continue();
  void Lives();
  void PointAtAPet();

  MiniGame& game;
  MemoryBlockGenerator& blockGenerator;
  MemoryWidgets widgets;
  const int fullLives;
  // The lives left.
  int wrong;
  int level;
  // The right and the wrong tiles of this board.
  int pointToNext = 0;
  int pointToPrev = 0;
  bool isPreparing = false;
  bool isGameOver = false;
};

}  // namespace zib
