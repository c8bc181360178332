// The stick bridge's misty peaks at dusk.
#pragma once

namespace zib {

struct MiniGame;

void BuildBambooPeaks(MiniGame& game);

}  // namespace zib
