/*
 * Holds the fixed table that gives each mini-game its name, the function that builds its scene,
 * and for most of them a frame rate. Callers get a read-only view of the table, so nothing is
 * copied and the order of the rows is the order they see.
 */
#include "minigames/GameList.h"

#include "minigames/blocky/screens/BlockyOrchard.h"
#include "minigames/carrothop/screens/CarrotHopSea.h"
#include "minigames/climb/screens/ClimbJungle.h"
#include "minigames/connect/screens/CandyJar.h"
#include "minigames/escape/screens/SkyPath.h"
#include "minigames/flappy/screens/FlappyHills.h"
#include "minigames/memory/screens/MagicStage.h"
#include "minigames/ninjastick/screens/BambooPeaks.h"
#include "minigames/race/screens/RaceValley.h"
#include "minigames/school/screens/SchoolClassroom.h"
#include "minigames/stacker/screens/StackerHarbour.h"
#include "minigames/tap/screens/TapGarden.h"

namespace zib {

std::span<const GameDef> GameList() {
  // Static, because the span points into this array after the function has returned. A row without
  // a frame rate takes the default of GameDef.
  static const GameDef games[] = {
      {.name = "Escape", .setUp = BuildSkyPath, .frameRate = 60},
      {.name = "Race", .setUp = BuildRaceValley, .frameRate = 30},
      {.name = "Connect", .setUp = BuildCandyJar},
      {.name = "Flappy", .setUp = BuildFlappyHills, .frameRate = 60},
      {.name = "Stacker", .setUp = BuildStackerHarbour, .frameRate = 60},
      {.name = "Tap", .setUp = BuildTapGarden, .frameRate = 60},
      {.name = "Blocky", .setUp = BuildBlockyOrchard, .frameRate = 60},
      {.name = "Climb", .setUp = BuildClimbJungle, .frameRate = 60},
      {.name = "NinjaStick", .setUp = BuildBambooPeaks},
      {.name = "Memory", .setUp = BuildMagicStage},
      {.name = "CarrotHop", .setUp = BuildCarrotHopSea, .frameRate = 60},
      {.name = "School", .setUp = BuildSchoolClassroom, .frameRate = 60},
  };
  return games;
}

}  // namespace zib
