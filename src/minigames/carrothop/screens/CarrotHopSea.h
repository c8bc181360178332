// The staircase hopper's floating stones, high over a tropical sea.
#pragma once

namespace zib {

struct MiniGame;

void BuildCarrotHopSea(MiniGame& game);

}  // namespace zib
