// The candy game's land of sweets, with its jar under a cloud of candyfloss.
#pragma once

namespace zib {

struct MiniGame;

void BuildCandyJar(MiniGame& game);

}  // namespace zib
