// The card over the tabs that shows the browsed item, and the dialogs of its two offers.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

ItemPanel& BuildItemCard(Wardrobe& wardrobe);

}  // namespace zib
