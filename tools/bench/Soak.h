// Plays every screen of the benchmark again and again in one process, as one long session, and tells whether
// its memory stays flat.
#pragma once

#include <glm/vec2.hpp>

namespace zib {

// Answers whether the resident memory of the last round is within budget of the first round's.
bool Soak(glm::ivec2 size, double minutes);

}  // namespace zib
