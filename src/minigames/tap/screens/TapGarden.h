// The whack-a-mole's garden, with its nine pipes.
#pragma once

namespace zib {

struct MiniGame;

void BuildTapGarden(MiniGame& game);

}  // namespace zib
