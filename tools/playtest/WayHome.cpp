/*
 * Checks the scene and a reachable room button before asking RoomNavigator, whose absence counts
 * as not being there.
 */
#include "playtest/WayHome.h"

#include "pet/RoomNavigator.h"
#include "shell/LoadAsync.h"

namespace zib {

bool IsInLivingRoom(Playtest& game) {
  if (game.GetEngine().CurrentScene().Name() != homeScene || !game.CanReach("room.kitchen")) return false;
  try {
    return game.Find<RoomNavigator>().Current() == Room::Living;
  } catch (const PlaytestError&) {
    return false;
  }
}

}  // namespace zib
