// The escape's floating path in the evening sky, with its runner and the fireball.
#pragma once

namespace zib {

struct MiniGame;

void BuildSkyPath(MiniGame& game);

}  // namespace zib
