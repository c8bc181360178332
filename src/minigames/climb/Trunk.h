// What grows on the endless trunk, step by step. Every step has a side with nothing on it.
#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace zib {

enum class Side { Left = -1, Right = 1 };
constexpr Side Opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
constexpr float Sign(Side side) { return static_cast<float>(side); }

struct Segment {
  // A pick-up takes the place of a branch; across from one, the bad pick-up could not be dodged.
  enum class Growth { Nothing, Branch, Bonus };

  Growth On(Side where) const { return where == side ? growth : Growth::Nothing; }

  Growth growth = Growth::Nothing;
  Side side = Side::Right;
  // Which of the pick-ups.
  int bonus = 0;
};

class Trunk {
 public:
  // One segment in so many carries a pick-up.
  static constexpr int round = 7;

  Trunk(Random& random, int bonusKinds);

  // The pet stands at 0. Drawn when first asked for, and the same from then on.
  Segment At(int height);
  // Starts over at 0, with the branches of the round at that height on the sides that they have there.
  void Rewind(int height);

 private:
  Random& random;
  int bonusKinds;
  std::vector<Segment> segments;
};

}  // namespace zib
