// Every mini-game, in the order of the games screen.
#pragma once

#include <span>

#include "minigames/frame/GameDef.h"

namespace zib {

std::span<const GameDef> GameList();

}  // namespace zib
