// The wardrobe and the make-up close-up: their backdrops and tabs, and the hair colours.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

void BuildDressingScreens(Wardrobe& wardrobe);

}  // namespace zib
