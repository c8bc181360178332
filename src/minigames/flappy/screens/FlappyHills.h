// The flapping game's sunny hills, with two pairs of pipes between the meadow and the thunderclouds.
#pragma once

namespace zib {

struct MiniGame;

void BuildFlappyHills(MiniGame& game);

}  // namespace zib
