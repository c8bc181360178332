// Puts together each kind of thing that the escape's pools hold.
#pragma once

#include "minigames/escape/EscapeManager.h"

namespace zib {

// Hidden. Kinds with several models take them in turn, by `index`.
Transform3D& BuildPiece(EscapeManager& manager, Piece piece, int index);
// What the runner and the fireball stand on.
void AddFloor(Object& object, Piece piece);

}  // namespace zib
