// The close-up of the open mouth, with a toothbrush for the rows and a laser for the tartar.
#pragma once

#include "pet/Pet.h"

namespace zib {

// Answers the spots, for the TeethManager.
std::vector<Handle<Object>> BuildTartar(Pet& pet, const Data& teeth);
void BuildTeeth(Pet& pet, const Data& teeth);

}  // namespace zib
