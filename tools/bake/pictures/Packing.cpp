/*
 * Several sheet widths are tried, each with the same greedy stacking from the tallest rectangle to
 * the lowest, and the result of smallest area wins.
 */
#include "bake/pictures/Packing.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <numeric>

namespace zib::bake {
namespace {

constexpr int widthsTried = 128;

// Drops each rectangle, in the given order, at the step of the skyline where it lies lowest.
Packing Stack(const std::vector<glm::ivec2>& sizes, const std::vector<int>& order, int width) {
  // In a width of 4, the sizes 3x2, 2x1 and 1x1 land at (0,0), (0,2) and (3,0), which makes a
  // sheet of 4x3.
  Packing packing{.corners = std::vector<glm::ivec2>(sizes.size())};
  std::vector<int> skyline(width);
  for (int i : order) {
    glm::ivec2 best{0, std::numeric_limits<int>::max()};
    for (int x = 0; x + sizes[i].x <= width; ++x) {
      // Moving right along a flat step cannot lower the rectangle, so only the first column of
      // each step is tried.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + sizes[i].x);
      if (y < best.y) best = {x, y};
    }
    std::fill_n(skyline.begin() + best.x, sizes[i].x, best.y + sizes[i].y);
    packing.corners[i] = best;
    packing.size = glm::max(packing.size, best + sizes[i]);
  }
  return packing;
}

}  // namespace

std::optional<Packing> Packing::Find(const std::vector<glm::ivec2>& sizes, int largestSide) {
  std::vector<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Equal sizes keep their given order, so the same input yields the same sheet.
  std::ranges::stable_sort(order, std::greater{}, [&](int i) { return std::pair{sizes[i].y, sizes[i].x}; });
  // There must be at least one size. No width below the widest is tried, so Stack finds a place
  // for each rectangle.
  const int widest = std::ranges::max(sizes, {}, [](glm::ivec2 size) { return size.x; }).x;

  std::optional<Packing> best;
  // A side below 128 would divide to a step of 0, hence the minimum of 1.
  for (int width = largestSide; width >= widest; width -= std::max(1, largestSide / widthsTried)) {
    Packing packing = Stack(sizes, order, width);
    if (packing.size.y > largestSide) continue;
    if (!best || packing.size.x * packing.size.y < best->size.x * best->size.y) best = std::move(packing);
  }
  return best;
}

}  // namespace zib::bake
