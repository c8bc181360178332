// The challenge's card in the big top: the game to play, the reward to collect, or the wait for the next.
#pragma once

#include "rewards/IDManager.h"
#include "rewards/funfair/ChallengeManager.h"

namespace zib {

void BuildChallengeScreen(Object& root, const Wardrobe& wardrobe, ChallengeManager& challenge,
                          IDManager& rewards);

}  // namespace zib
