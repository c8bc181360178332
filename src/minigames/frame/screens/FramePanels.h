// The cards over a game: the pause, the continue offer and the game over. On each the player's pet looks
// over the top edge, above a ribbon, the score, two chips and a row of round buttons.
#pragma once

#include "minigames/frame/MiniGame.h"

namespace zib {

std::string FramePicture(std::string_view name);
void BuildFramePanels(Object& layer, MiniGame& game);

}  // namespace zib
