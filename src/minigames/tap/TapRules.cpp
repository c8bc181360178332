/*
 * Draws the items and reads the game's tuning from its data.
 */
#include "minigames/tap/TapRules.h"

namespace zib {

// A fifth is malus outright. The rest draw evenly among four, and a diamond must be drawn twice:
// 4/5 x 1/4 x 1/4 = 5%.
TapItem DrawTapItem(Random& random) {
  if (random.Int(0, 5) == 1) return TapItem::Malus;
  const auto draw = [&random] { return static_cast<TapItem>(random.Int(0, 4)); };
  const TapItem item = draw();
  return item == TapItem::Diamond ? draw() : item;
}

TapTuning::TapTuning(const Data& file)
    : lead(file["lead"].Positive()),
      firstPeriod(file["firstPeriod"].Positive()),
      leastPeriod(file["leastPeriod"].Positive()),
      speed(file["speed"].Positive()),
      showTime(file["showTime"].Positive()),
      bonusSeconds(file["bonusSeconds"].Int(1)),
      malusSeconds(file["malusSeconds"].Int(1)) {}

}  // namespace zib
