// Puts the home scene together from its subsystems, and connects what the lower ones set off in the higher.
#pragma once

#include "album/stickers/AlbumState.h"
#include "engine/scene/Scene.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

// What its subsystems remember for the whole run.
struct HomeState {
  PetState pet;
  WardrobeState wardrobe;
  AlbumState album;
};

void BuildHomeScene(Scene& scene, Shell& shell, HomeState& state);

}  // namespace zib
