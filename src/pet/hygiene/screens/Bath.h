// The bath: the pet in the bathroom's own tub, with a sponge and a shower.
#pragma once

#include "pet/Pet.h"

namespace zib {

void BuildBath(Pet& pet, const Data& body);

}  // namespace zib
