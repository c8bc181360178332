// What names a mini-game and sets it up, and what the games remember from one scene to the next.
#pragma once

#include <string>

namespace zib {

struct MiniGame;

struct GameDef {
  std::string Scene() const { return "Game_" + name; }
  std::string LowerName() const;
  // Also the key of the game's title.
  std::string Leaderboard() const { return "leaderboard_tumbit_" + LowerName(); }

  // Names its scene, its tuning, its sounds, its folder of pictures and its tile.
  std::string name;
  void (*setUp)(MiniGame& game);
  int frameRate = 40;
};

struct GamesState {
  // The score that a continue keeps for a game that goes on by reloading its scene.
  int scoreContinue = 0;
  // The hopper has been past a gap, and needs no more hint of the big hop.
  bool hasPassedAGap = false;
};

}  // namespace zib
