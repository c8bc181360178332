// Puts the home scene together from its subsystems, and connects what the lower ones set off in the higher.
#pragma once

#include "engine/scene/Scene.h"
#include "pet/PetState.h"
#include "shell/Shell.h"

namespace zib {

void BuildHomeScene(Scene& scene, Shell& shell, PetState& petState);

}  // namespace zib
