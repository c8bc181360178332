// The last steps of a sound: its echo, its end or its seam, and its loudness.
#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Samples.h"

namespace zib::bake {

Samples Master(Samples signal, const Recipe& recipe);

}  // namespace zib::bake
