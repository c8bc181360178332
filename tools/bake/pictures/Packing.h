// Places for rectangles side by side on a sheet that is as small as can easily be found.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace zib::bake {

struct Packing {
  // None when they do not fit a square of `largestSide`.
  static std::optional<Packing> Find(const std::vector<glm::ivec2>& sizes, int largestSide);

  glm::ivec2 size{0};
  std::vector<glm::ivec2> corners;
};

}  // namespace zib::bake
