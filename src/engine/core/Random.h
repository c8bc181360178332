// Seeded random numbers that are the same with every standard library.
#pragma once

#include <cstdint>

namespace zib {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // From `low` up to, but without, `high`; `low` when the range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

  // Both bounds can be drawn.
  float Float(float low, float high) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() & steps) / steps);
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  std::uint64_t state;
};

}  // namespace zib
