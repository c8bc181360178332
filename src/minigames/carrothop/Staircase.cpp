/*
 * Draws the staircase one step at a time, upwards and without end, and remembers just enough to
 * know where it is, whether the last step was a gap, and where the first gap lay.
 */
#include "minigames/carrothop/Staircase.h"

namespace zib {
namespace {

constexpr int coinsOneIn = 7;
constexpr int clockOneIn = 15;
// Gaps begin somewhere between these steps.
constexpr int earliestGap = 5;
constexpr int latestCalm = 14;

}  // namespace

Pickup DrawPickup(Random& random, Pickup leftOver) {
  if (random.Int(0, coinsOneIn) == 1) return Pickup::Coins;
  return random.Int(0, clockOneIn) == 1 ? Pickup::Clock : leftOver;
}

int Staircase::NextPlatform(Random& random) {
  while (!DrawStep(random)) {
    // DrawStep has already moved lastStep onto the gap.
    if (!firstGap) firstGap = lastStep;
  }
  return lastStep;
}

bool Staircase::DrawStep(Random& random) {
  // The bound is drawn afresh for each step and is at least 5, so counts 0 to 4 are sure to be
  // calm.
  const bool isCalm = countSpawn < random.Int(earliestGap, latestCalm + 1);
  const bool holdsPlatform = isCalm || lastIsBig || random.Int(0, 2) == 0;
  lastIsBig = !holdsPlatform;
  ++lastStep;
  ++countSpawn;
  return holdsPlatform;
}

CarrotHopTuning::CarrotHopTuning(const Data& file)
    : stride(file["stride"].Pair()),
      animTime(file["animTime"].Positive()),
      jumpHeight(file["jumpHeight"].Positive()),
      timeTotalGame(file["timeTotalGame"].Int(1)),
      level(file["level"].Int(0)),
      clockRefill(file["clockRefill"].Positive()) {}

}  // namespace zib
