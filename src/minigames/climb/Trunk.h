// What grows on the endless trunk, step by step: a branch on a side of every step, and now and then a
// pick-up.
#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace zib {

enum class Side { Left = -1, Right = 1 };
constexpr Side Opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
constexpr float Sign(Side side) { return static_cast<float>(side); }

struct Segment {
  enum class Growth { Nothing, Branch, Bonus };

  // A pick-up lies across from the branch, on the way up.
  Growth On(Side where) const {
    return where == side ? Growth::Branch : hasBonus ? Growth::Bonus : Growth::Nothing;
  }

  // The branch's.
  Side side = Side::Right;
  bool hasBonus = false;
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
  // Starts over at 0, with the branches of the round at that height on the sides that they have there, and
  // the pick-up that the pet was climbing towards.
  void Rewind(int height);

 private:
  Side DrawSide();

  Random& random;
  int bonusKinds;
  std::vector<Segment> segments;
};

}  // namespace zib
