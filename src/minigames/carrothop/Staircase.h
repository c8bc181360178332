// Which steps of the endless staircase hold a platform, and what lies on them.
#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/resources/Data.h"

namespace zib {

enum class Pickup { None, Coins, Clock };
// A platform that is used again keeps what was left on it, unless it draws something new.
Pickup DrawPickup(Random& random, Pickup leftOver);

// Steps are numbered from the shore, which is 0. A gap is never wider than one step.
class Staircase {
 public:
  // The step of the next platform up.
  int NextPlatform(Random& random);
  // The next five steps are whole, and gaps come back little by little.
  void EaseOff() { countSpawn = 0; }
  std::optional<int> FirstGap() const { return firstGap; }

 private:
  bool DrawStep(Random& random);

  int lastStep = 0;
  int countSpawn = 0;
  bool lastIsBig = false;
  std::optional<int> firstGap;
};

struct CarrotHopTuning {
  explicit CarrotHopTuning(const Data& file);

  Vec2 PlaceOf(int step) const { return stride * static_cast<float>(step); }

  // From one step to the next.
  Vec2 stride;
  // A hop's seconds, and how far it rises above its landing.
  float animTime, jumpHeight;
  // The time bar's pace, and the share of it that a clock gives back.
  int timeTotalGame, level;
  float clockRefill;
};

}  // namespace zib
