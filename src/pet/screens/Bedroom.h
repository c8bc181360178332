// The bedroom's controls: the lamp, the night that it brings, and the potion offer.
#pragma once

#include "pet/Pet.h"

namespace zib {

void BuildBedroom(Pet& pet);

}  // namespace zib
