#include "minigames/climb/Trunk.h"

namespace zib {

using enum Segment::Growth;

// No first tap can go wrong, and the next two teach the dodge to either side.
Trunk::Trunk(Random& random, int bonusKinds)
    : random(random), bonusKinds(bonusKinds), segments{{}, {}, {Branch, Side::Left}, {Branch, Side::Right}} {}

Segment Trunk::At(int height) {
  while (std::ssize(segments) <= height) {
    const Side side = random.Int(0, 2) == 1 ? Side::Left : Side::Right;
    const bool hasBonus = segments.size() % round == round - 1;
    segments.push_back(hasBonus ? Segment{Bonus, side, random.Int(0, bonusKinds)} : Segment{Branch, side});
  }
  return segments.at(static_cast<std::size_t>(height));
}

void Trunk::Rewind(int height) {
  for (int i = height - 1; i < height - 1 + round; ++i) {
    if (i < round) continue;
    const Side side = At(i).side;
    segments[static_cast<std::size_t>(i % round)].side = side;
  }
  // The first pick-up is drawn anew.
  if (std::ssize(segments) >= round) segments.resize(round - 1);
}

}  // namespace zib
