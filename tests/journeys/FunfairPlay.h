// The ways of the funfair that more than one journey takes.
#pragma once

#include "support/Game.h"

namespace zib {

inline constexpr double spinTime = 3.5;
inline constexpr double videoTime = 6;

// From the living room, through the city.
Playtest& EnterFunfair(Game& game);
// The segment whose picture is nearest to the pointer on screen.
std::string UnderThePointer(Game& game);
// The free spin if there is one, or else one by video; answers where the wheel stopped.
std::string SpinByTouch(Game& game);
// Ends the running game with that score, whatever it had scored by itself, and comes home.
void ScoreAndComeHome(Game& game, int score);

}  // namespace zib
