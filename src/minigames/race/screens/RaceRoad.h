// Builds the race's road, and the pools of what stands beside it and drives on it.
#pragma once

#include "engine/space/Model3D.h"
#include "minigames/frame/MiniGame.h"
#include "minigames/race/RaceTrack.h"

namespace zib {

TrackParts BuildRaceRoad(MiniGame& game, const RaceTuning& tuning);
// Gives a car its solid body and its shadow.
RigidBody3D& AddCarBody(Model3D& car, std::string tag);

}  // namespace zib
