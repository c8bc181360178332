// Puts a look on a pet's rig.
#pragma once

#include "pet/PetRig.h"
#include "wardrobe/Look.h"

namespace zib {

// The colour of a hair that a costume brings: its own, or the look's, as a visitor's draw gives it.
enum class CostumeHairColor { Costume, Look };

// Loads only what the rig does not show already, and lets go of what it no longer shows.
void Dress(const PetRig& rig, const Look& look, const Clothes& clothes,
           CostumeHairColor costumeHair = CostumeHairColor::Costume);

}  // namespace zib
