// The city's funfair: one page, whose two tabs lead to the wheel and to the challenge.
#pragma once

#include "rewards/IDManager.h"
#include "rewards/funfair/ChallengeManager.h"
#include "rewards/funfair/Wheel.h"

namespace zib {

struct Funfair {
  Wheel& wheel;
  // Opens the page on the tab that has most to offer.
  std::function<void()> open;
};

Funfair BuildFunfair(Wardrobe& wardrobe, IDManager& rewards, const std::vector<ChallengeGame>& games);

}  // namespace zib
