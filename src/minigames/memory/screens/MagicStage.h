// The memory game's night-time stage, on which the pet conjures up the tiles.
#pragma once

namespace zib {

struct MiniGame;

void BuildMagicStage(MiniGame& game);

}  // namespace zib
