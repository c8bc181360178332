// Sets up the race: the pet's kart on a road through a sunny valley.
#pragma once

#include "minigames/frame/MiniGame.h"

namespace zib {

void BuildRaceValley(MiniGame& game);

}  // namespace zib
