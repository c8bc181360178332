/*
 * Evaluates the easing curves and looks them up by the names used in data. Eased settles both ends
 * itself, so each formula only has to hold strictly between 0 and 1.
 */
#include "engine/animation/Ease.h"

#include <array>

namespace zib {
namespace {

float InBack(float t) {
  // With this value the curve first dips to about -0.1, near t = 0.42, before it rises.
  constexpr float overshoot = 1.70158f;
  return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas, each hop a quarter as high as the one before.
float OutBounce(float t) {
  // The hops take 1, 1, 0.5 and 0.25 of this stretched scale, 2.75 in all. The second spans 1 to 2
  // and is lowest in its middle, at 1 - 0.25 = 0.75.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  const auto hop = [x](float middle, float halfWidth) {
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  return x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0) return 0;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    // The jump to 1 comes from the check for t >= 1 above.
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    // The swing repeats every 0.3 of t and dies away. At t = 0.15 the cosine is -1 and the result
    // about 1.35, so values past 1 must be acceptable to the caller.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

Ease ReadEase(const Data& name) {
  // The position in this list becomes the enum value, so both must keep the same order.
  constexpr std::array names{"linear",    "step",   "inQuad",  "outQuad",    "inOutQuad", "outCubic",
                             "inOutSine", "inBack", "outBack", "outElastic", "outBounce"};
  const auto* const found = std::ranges::find(names, name.String());
  if (found == names.end()) name.Fail("is not a known ease");
  return static_cast<Ease>(found - names.begin());
}

}  // namespace zib
