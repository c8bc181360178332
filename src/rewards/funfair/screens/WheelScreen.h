// The wheel on its stand at the fair, with the pet watching and the buttons that spin it.
#pragma once

#include "rewards/IDManager.h"
#include "rewards/funfair/Wheel.h"

namespace zib {

void BuildWheelScreen(Object& root, const Wardrobe& wardrobe, Wheel& wheel, IDManager& rewards);

}  // namespace zib
