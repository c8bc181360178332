// The player's pet as a low-poly model, for the games in three dimensions.
#pragma once

#include "engine/space/Model3D.h"
#include "minigames/frame/MiniGame.h"

namespace zib {

// models/Shared/Pet.json in the colours of the skin that it wears: 1.9 high, on its origin, facing +z.
Model3D& AddPet3D(const MiniGame& game, Object& parent, const Object3DDef& def = {.name = "game.pet"});

}  // namespace zib
