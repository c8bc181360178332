// A mono signal whose full scale is -1 to 1.
#pragma once

#include <cmath>
#include <vector>

namespace zib::bake {

using Samples = std::vector<float>;

constexpr int sampleRate = 44100;

inline std::size_t SampleCount(double seconds) { return std::lround(seconds * sampleRate); }

// From 0 to 1 without a corner at either end; a rise and a fall of the same length add up to 1.
inline float SoftRamp(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

}  // namespace zib::bake
