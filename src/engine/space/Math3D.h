// The small value types of the 3D world, which is left-handed with y up.
#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Random.h"
#include "engine/resources/Data.h"

namespace zib {

using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
}

// Pitch, yaw and roll in degrees, applied as roll, pitch, yaw. Yaw 90 turns +z into +x; pitch 90 turns it
// down.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& turn);
Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale);
Vec3 ScaleOf(const Mat4& place);
Quat TurnOf(const Mat4& place);
inline Vec3 Mapped(const Mat4& place, Vec3 point) { return place * glm::vec4(point, 1); }

// Nothing stays nothing.
inline Vec3 Normalized(Vec3 v) { return v == Vec3{0} ? v : glm::normalize(v); }
// Follows `target` like a critically damped spring that lags about `smoothTime` behind.
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float seconds);
Vec3 InsideUnitSphere(Random& random);

// [x, y, z], or one number for all three.
Vec3 ReadVec3(const Data& value);
Vec3 ReadVec3(const Data& record, std::string_view field, Vec3 fallback);

// An upright box, empty until it includes a point.
struct Bounds3D {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.f; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // Includes `other` as `place` maps it.
  void Include(const Bounds3D& other, const Mat4& place);
};

}  // namespace zib
