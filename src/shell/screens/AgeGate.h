// The age question: a wheel of years that starts on none, and a button that takes the answer.
#pragma once

#include "shell/AgeManager.h"

namespace zib {

// After every other panel, which it must cover.
AgeManager& BuildAgeGate(Hub& hub);

}  // namespace zib
