// The box stacker's harbour, from whose pier the tower rises through the dusk to the stars.
#pragma once

namespace zib {

struct MiniGame;

void BuildStackerHarbour(MiniGame& game);

}  // namespace zib
