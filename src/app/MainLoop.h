// Runs the game in a window until the player closes it.
#pragma once

#include "app/App.h"
#include "platform/Window.h"

namespace zib {

void RunMainLoop(App& app, Window& window);

}  // namespace zib
