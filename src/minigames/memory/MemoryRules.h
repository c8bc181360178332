// How large a memory board is, and which of its tiles hide the pet.
#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace zib {

inline constexpr int boardInitSize = 3;

constexpr int PetsAt(int level) { return level + 2; }
// Tiles per side for that level, after a board of `boardSize`. It grows by one at most.
int NextBoardSize(int boardSize, int level);
// For each tile, whether it is one of the `pets`.
std::vector<bool> HidePets(int tiles, int pets, Random& random);

}  // namespace zib
