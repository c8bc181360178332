// Puts a look on a pet's rig.
#pragma once

#include "pet/PetRig.h"
#include "wardrobe/Look.h"

namespace zib {

// Loads only what the rig does not show already, and lets go of what it no longer shows.
void Dress(const PetRig& rig, const Look& look, const Clothes& clothes);

}  // namespace zib
