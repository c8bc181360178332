/*
 * Builds and takes apart placements in space, and holds the small helpers for motion, chance,
 * reading and bounds around them. Angles are in degrees, and FromEuler and ToEuler share one order
 * of turns.
 */
#include "engine/space/Math3D.h"

namespace zib {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost turn applies first: roll, then pitch, then yaw.
  return glm::angleAxis(angles.y, axis::up) * glm::angleAxis(angles.x, axis::right) *
         glm::angleAxis(angles.z, axis::forward);
}

Vec3 ToEuler(const Quat& turn) {
  const glm::mat3 m = glm::mat3_cast(turn);
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) return glm::degrees(Vec3{pitch, std::atan2(-m[0].z, m[0].x), 0});
  return glm::degrees(Vec3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
  Mat4 place = degrees == Vec3{0} ? Mat4{1} : glm::mat4_cast(FromEuler(degrees));
  // Scales the columns, so an object is scaled along its own axes before it is turned.
  for (int i = 0; i < 3; ++i) place[i] *= scale[i];
  place[3] = {position, 1};
  return place;
}

Vec3 ScaleOf(const Mat4& place) {
  return {glm::length(place[0]), glm::length(place[1]), glm::length(place[2])};
}

Quat TurnOf(const Mat4& place) {
  const Vec3 up = Normalized(place[1]);
  const Vec3 forward = Normalized(place[2]);
  // The third axis is made from the other two, so that a mirrored x still gives a proper rotation,
  // which quat_cast needs.
  return glm::normalize(glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward)));
}

// A critically damped spring, solved exactly for the time step; `smoothTime` must not be 0. From
// rest at a distance of 1, a `smoothTime` of 0.5 and a step of 0.25 s leave 2 / e, or 0.74, of the
// way.
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 drift = (velocity + stiffness * (from - target)) * seconds;
  velocity = (velocity - stiffness * drift) * decay;
  return target + (from - target + drift) * decay;
}

Vec3 InsideUnitSphere(Random& random) {
  // Points in the cube's corners are thrown away, which keeps the spread even; about half of the
  // tries succeed.
  while (true) {
    const Vec3 point{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    if (glm::length(point) <= 1) return point;
  }
}

Vec3 ReadVec3(const Data& value) {
  // A single number fills all three axes, so 2 reads as (2, 2, 2).
  if (value.IsNumber()) return Vec3{value.Float()};
  const auto items = value.Items(3);
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Vec3 ReadVec3(const Data& record, std::string_view field, Vec3 fallback) {
  const auto value = record.Find(field);
  return value ? ReadVec3(*value) : fallback;
}

void Bounds3D::Include(const Bounds3D& other, const Mat4& place) {
  if (other.IsEmpty()) return;
  Vec3 reach{0};
  // Sums each axis's share of the half size without its sign, which gives the upright box around
  // the turned one.
  for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3{place[i]}) * other.Size()[i] / 2.f;
  Include(Mapped(place, other.Center()) - reach);
  Include(Mapped(place, other.Center()) + reach);
}

}  // namespace zib
