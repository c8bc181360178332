// The level menu: a road of tiles through changing lands, over a card with the pet's stage and the boost.
#pragma once

#include "pet/Pet.h"

namespace zib {

void BuildLevelMenu(Pet& pet);

}  // namespace zib
