// How a player gets back to the living room: by the controls that leave a screen.
#pragma once

#include <array>

#include "playtest/Playtest.h"

namespace zib {

// The ways out of a screen, in the order to try them. A visit has a living room of its own.
inline constexpr std::array waysOut{".home",  ".back", "Back", ".close", "room.living",
                                    ".pause", ".skip", ".ok",  ".later", ".no"};

// In the home scene's living room, with its room buttons within reach.
bool IsInLivingRoom(Playtest& game);

}  // namespace zib
