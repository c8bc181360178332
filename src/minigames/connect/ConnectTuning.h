// What a designer sets for the candy game.
#pragma once

#include "engine/resources/Data.h"
#include "minigames/connect/Chain.h"

namespace zib {

struct ConnectTuning {
  explicit ConnectTuning(const Data& file);

  // The names of their pictures.
  std::vector<std::string> kinds;
  // How many of them are drawn for a game.
  int kindsInPlay;
  int matchCount;
  ChainRules chain;
  int nodeQuantity;
  float dropDelay;
  float gravityScale, friction, bounce;
  Vec2 blowForceX, blowForceY;
  // Seconds for which a jar may hold no chain before it is shaken.
  float stuckTime;
};

}  // namespace zib
