// The measures of the stick bridge, and what a stick of a given reach is worth.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

enum class Landing { Missed, Safe, Perfect };

// The share of a stand, in its middle, on which a landing is perfect.
inline constexpr float perfectShare = 0.2f;
// The very edge of the stand, or of its middle, is outside it.
Landing JudgeLanding(float x, float standX, float standWidth);

struct NinjaStickTuning {
  explicit NinjaStickTuning(const Data& file);

  // Where the stick stands, and where the pet waits behind it.
  float PivotX() const;
  float StartX() const { return PivotX() - goOffset; }

  // Units a second.
  float growth;
  // Of the first stand; the others have a half to four fifths of it.
  float standWidth;
  // Where the middle of the stand to be reached may lie.
  float nearest, farthest;
  float goOffset;
};

}  // namespace zib
