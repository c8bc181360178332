// The small value types of the 2D world, and arithmetic that cannot overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace zib {

using Vec2 = glm::vec2;

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * pi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
// 0 degrees points along x and 90 along y.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

template <typename T>
T Mix(const T& from, const T& to, float t) {
  // `t` is not clamped, so values outside 0 to 1 go past the ends: from 10 to 20, a `t` of 1.5
  // gives 25.
  return from + (to - from) * t;
}

// Drops the fraction, and stops at the ends of an int's range.
inline int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is handled first, since converting it to int is undefined. A double holds both limits
  // exactly.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }

// A half goes to the even neighbour.
inline int RoundToInt(float value) { return SaturateToInt(std::nearbyint(value)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Strict, so rectangles that only share an edge do not overlap, though Contains counts points on
  // the edge.
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  Rect Within(const Rect& r) const {
    // Where the two do not meet, the size becomes 0 instead of negative: x from 0 to 1 within 3 to
    // 5 gives 3 to 3.
    const Vec2 low{std::max(min.x, r.min.x), std::max(min.y, r.min.y)};
    return {low, {std::max(low.x, std::min(max.x, r.max.x)), std::max(low.y, std::min(max.y, r.max.y))}};
  }
  bool operator==(const Rect&) const = default;
};

// Maps the points of one space into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 x = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x axis after a quarter turn: 90 degrees with scale (2, 3) gives the axes
    // (0, 2) and (-3, 0).
    return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
  }

  // Leaves out the origin, so it suits directions and offsets; the product with a point adds it.
  Vec2 Along(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 p) const { return origin + Along(p); }
  // The result applies `inner` first and then this.
  Affine operator*(const Affine& inner) const {
    return {Along(inner.xAxis), Along(inner.yAxis), *this * inner.origin};
  }
  // The upright box around the mapped rectangle.
  Rect operator*(const Rect& r) const {
    const Vec2 corner = *this * r.min;
    // Starts from a mapped corner, because a default Rect would pull (0, 0) into the box. All four
    // corners count, as a rotation can make any of them the outermost.
    return Rect{corner, corner}
        .Including(*this * r.max)
        .Including(*this * Vec2{r.min.x, r.max.y})
        .Including(*this * Vec2{r.max.x, r.min.y});
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A space scaled to nothing has no inverse, and maps every point back to its origin.
  Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {Vec2{0}, Vec2{0}};
    const Affine turn{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d};
    // Scale 2 with origin (4, 0) inverts to scale 0.5 with origin (-2, 0).
    return {turn.xAxis, turn.yAxis, -turn.Along(origin)};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds tighter than the mask: 0xff8000 gives r 1, g 128 / 255 and b 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color Mix(const Color& from, const Color& to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace zib
