// The game's own rating menu: one question and its four answers.
#pragma once

#include "rewards/RateManager.h"

namespace zib {

Dialog& BuildRateMenu(Object& panels, RateManager& rate);

}  // namespace zib
