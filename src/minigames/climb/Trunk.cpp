#include "minigames/climb/Trunk.h"

namespace zib {

// The first step goes where the hint asks, to the left; the next waits under a branch, and the third goes
// right.
Trunk::Trunk(Random& random, int bonusKinds)
    : random(random),
      bonusKinds(bonusKinds),
      segments{{Side::Left}, {Side::Right}, {Side::Right}, {Side::Left}} {}

Segment Trunk::At(int height) {
  while (std::ssize(segments) <= height) {
    const Side side = DrawSide();
    const bool hasBonus = segments.size() % round == round - 1;
    segments.push_back({side, hasBonus, hasBonus ? random.Int(0, bonusKinds) : 0});
  }
  return segments.at(static_cast<std::size_t>(height));
}

void Trunk::Rewind(int height) {
  for (int i = height - 1; i < height - 1 + round; ++i) {
    if (i < round) continue;
    const Side side = At(i).side;
    segments[static_cast<std::size_t>(i % round)].side = side;
  }
  if (std::ssize(segments) < round) return;
  int ahead = height + 1;
  while (ahead % round != round - 1) ++ahead;
  const int bonus = At(ahead).bonus;
  // The segment that carries it comes back with its branch on a side drawn anew.
  segments.resize(round - 1);
  segments.push_back({DrawSide(), true, bonus});
}

Side Trunk::DrawSide() { return random.Int(0, 2) == 1 ? Side::Left : Side::Right; }

}  // namespace zib
