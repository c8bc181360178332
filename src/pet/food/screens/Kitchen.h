// The kitchen's controls: the carousel on the plate, the pet's mouth, and the way to the market.
#pragma once

#include "pet/Pet.h"

namespace zib {

// Needs the market, whose items it serves.
void BuildKitchen(Pet& pet);

}  // namespace zib
