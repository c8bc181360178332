// Curves that map a motion's progress from 0 to 1.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

enum class Ease {
  Linear,
  Step,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};

float Eased(Ease ease, float t);
Ease ReadEase(const Data& name);

// Runs from 0 up to `length` and back, over and over.
inline float PingPong(double time, float length) {
  return length - std::abs(static_cast<float>(std::fmod(time, 2 * length)) - length);
}

}  // namespace zib
