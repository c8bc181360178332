// The simple solids that models are put together from.
#pragma once

#include <array>

#include "engine/space/Math3D.h"

namespace zib {

struct Facet {
  // The cross product of the first two edges points outwards.
  std::array<Vec3, 3> corners;
  // For each corner, how far it is from the shape's first colour to its second.
  Vec3 blend{0};
};

// The box, ball, cylinder, ring, prism, sheet or disc that a model's shape asks for, around the origin.
std::vector<Facet> BuildPrimitive(const Data& shape);

}  // namespace zib
