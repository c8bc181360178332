// Plays notes into one signal.
#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Samples.h"

namespace zib::bake {

// In a loop, tones and noise repeat exactly with it, so a note that is held throughout joins its own start.
Samples Synthesize(const Recipe& recipe);

}  // namespace zib::bake
