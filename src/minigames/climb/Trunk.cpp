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

}  // namespace zib
