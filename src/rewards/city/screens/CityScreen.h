// The living room's city button, and the map that it opens with its buildings and walkers.
#pragma once

#include "rewards/city/CityManager.h"

namespace zib {

// The wardrobe, the make-up and the market are connected; whoever builds another screen connects its own.
CityManager& BuildCity(Wardrobe& wardrobe);

}  // namespace zib
