// What pops out of the pipes, and how soon.
#pragma once

#include "engine/core/Random.h"
#include "engine/resources/Data.h"

namespace zib {

// Drawn 25, 5, 25 and 45 times in a hundred.
enum class TapItem { Bonus, Diamond, Pet, Malus };
TapItem DrawTapItem(Random& random);

struct TapTuning {
  explicit TapTuning(const Data& file);

  // Seconds from the start, or a continue, to the first pop-up and the first tick.
  float lead;
  // Seconds between pop-ups at first and at the least, and how much sooner each one comes.
  float firstPeriod, leastPeriod, speed;
  // Seconds for which an item is out of its pipe.
  float showTime;
  int bonusSeconds, malusSeconds;
};

}  // namespace zib
