// The options: two switches, the profile, the game's own pages, and below them what leads out of the game.
#pragma once

#include "shell/Hub.h"

namespace zib {

void BuildOptions(Hub& hub);

}  // namespace zib
