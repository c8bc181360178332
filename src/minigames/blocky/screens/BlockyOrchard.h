// The catcher's autumn orchard, where things drop out of the leaves.
#pragma once

namespace zib {

struct MiniGame;

void BuildBlockyOrchard(MiniGame& game);

}  // namespace zib
