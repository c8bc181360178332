// Sets up a mini-game's scene: the frame with its bar and panels, and then the game inside it.
#pragma once

#include "minigames/frame/GameDef.h"
#include "shell/Shell.h"

namespace zib {

class Scene;

void BuildGameScene(Scene& scene, Shell& shell, GamesState& state, const GameDef& def);

}  // namespace zib
