// The climber's jungle, around its giant tree.
#pragma once

namespace zib {

struct MiniGame;

void BuildClimbJungle(MiniGame& game);

}  // namespace zib
