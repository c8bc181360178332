/*
 * Sizes the next board by its pets and picks the tiles that hide them.
 */
#include "minigames/memory/MemoryRules.h"

#include <numeric>
#include <ranges>

namespace zib {

// Grows by at most one: with 8 pets a board of 4 becomes 5, as 16 / 2 is not above 8, while with 7
// it stays 4.
int NextBoardSize(int boardSize, int level) {
  int crowded = boardSize;
  while (crowded * crowded / 2 > PetsAt(level)) --crowded;
  return crowded + 1;
}

std::vector<bool> HidePets(int tiles, int pets, Random& random) {
  std::vector<int> order(tiles);
  std::iota(order.begin(), order.end(), 0);
  for (int k = tiles - 1; k > 0; --k) std::swap(order[k], order[random.Int(0, k)]);

  std::vector<bool> hasPet(tiles);
  // The shuffled order holds each tile once, so its first `pets` entries are different tiles.
  for (int tile : order | std::views::take(pets)) hasPet[tile] = true;
  return hasPet;
}

}  // namespace zib
