/*
 * Judges where a walk ends, and reads the bridge's measures from its data.
 */
#include "minigames/ninjastick/NinjaStickRules.h"

#include "engine/render/Display.h"

namespace zib {

Landing JudgeLanding(float x, float standX, float standWidth) {
  // Doubled, to compare with whole widths. On a stand 180 wide, 10 off the middle gives 20 and is
  // perfect, 60 gives 120 and is safe, 90 gives 180 and misses.
  const float spread = 2 * std::abs(x - standX);
  if (spread >= standWidth) return Landing::Missed;
  return spread < standWidth * perfectShare ? Landing::Perfect : Landing::Safe;
}

NinjaStickTuning::NinjaStickTuning(const Data& file)
    : growth(file["growth"].Positive()),
      standWidth(file["standWidth"].Positive()),
      nearest(file["nearest"].Float()),
      farthest(file["farthest"].Float()),
      goOffset(file["goOffset"].Positive()) {}

// The right edge of the first stand, whose middle lies on the screen's left edge.
float NinjaStickTuning::PivotX() const { return (standWidth - Display::width) / 2; }

}  // namespace zib
