/*
 * Each late update lets a damped weight chase the tip's resting place in world space, then turns
 * the object towards the weight.
 */
#include "engine/animation/Spring.h"

#include "engine/scene/Object.h"

namespace zib {
namespace {

constexpr float longestStep = 1.f / 120;

}  // namespace

Spring::Spring(const Data& def)
    : tip(def["tip"].Pair()),
      pace(2 * pi * def["frequency"].Positive()),
      damping(def["damping"].Positive()),
      limit(def["limit"].Positive()) {
  def.AllowOnly({"tip", "frequency", "damping", "limit"});
  if (Length(tip) == 0) def["tip"].Fail("must lie away from the pivot");
}

void Spring::Chase(Vec2& at, Vec2 restingPlace) {
  for (float left = DeltaTime(); left > 0; left -= longestStep) {
    // A frame of 0.02 s takes steps of about 0.0083, 0.0083 and 0.0033, because long steps can
    // make a stiff spring unstable.
    const float step = std::min(left, longestStep);
    velocity += ((restingPlace - at) * pace - velocity * (2 * damping)) * (pace * step);
    at += velocity * step;
  }
}

void Spring::OnLateUpdate() {
  Object& part = GetObject();
  // Last frame's turn has to go first, or it would count as part of the resting pose.
  part.rotation = 0;
  const Affine atRest = part.ToWorld();
  if (!weight) {
    weight = atRest * tip;
    velocity = Vec2{0};
  }
  Chase(*weight, atRest * tip);

  const Vec2 trailing = atRest.Inverse() * *weight;
  // With tip (2, 0) and trailing (2, 1) this is 0.5, which a limit of 30 turns into about 22
  // degrees.
  const float sideways = (tip.x * trailing.y - tip.y * trailing.x) / (Length(tip) * Length(tip));
  part.rotation = limit * std::tanh(sideways / Radians(limit));
}

}  // namespace zib
