// Puts the visit scene together: the visitor's rooms, the visitor, and the buttons of the visit.
#pragma once

#include "engine/scene/Scene.h"
#include "shell/Shell.h"
#include "visit/VisitState.h"

namespace zib {

void BuildVisitScene(Scene& scene, Shell& shell, VisitState& state);

}  // namespace zib
