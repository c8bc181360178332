#include "minigames/GameList.h"

#include "minigames/connect/screens/CandyJar.h"
#include "minigames/tap/screens/TapGarden.h"

namespace zib {

std::span<const GameDef> GameList() {
  static const GameDef games[] = {
      {.name = "Connect", .setUp = BuildCandyJar},
      {.name = "Tap", .setUp = BuildTapGarden, .frameRate = 60},
  };
  return games;
}

}  // namespace zib
