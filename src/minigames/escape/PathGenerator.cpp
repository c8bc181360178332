/*
 * Lays the path as a stream of placements, one step for each call of CreatePath. nextPos holds the
 * place of the coming piece, and whatever lays a path piece must move it on along
 * generateDirection. A stretch is a random number of steps closed by a corner, which swaps the
 * direction and resets the counters.
 */
#include "minigames/escape/PathGenerator.h"

#include <array>

namespace zib {
namespace {

constexpr int mostHazardsInARow = 2;
constexpr int torusLevel = 5;
constexpr float lowCoin = 1;
constexpr float highCoin = 2.5f;

}  // namespace

// Each call's upper bound is left out of the draw and equals the array's length, so the two must
// change together. A level outside 0 to 3 draws from all five kinds.
Piece PickATrap(int level, Random& random) {
  using enum Piece;
  switch (level) {
    case 0: return SpeedDownTrap;
    case 1: return random.Float(0, 1) < 0.5f ? SpeedDownTrap : ThornTrap;
    case 2: return std::array{SpeedDownTrap, ThornTrap, FireTrap}[random.Int(0, 3)];
    case 3: return std::array{SpeedDownTrap, ThornTrap, FireTrap, IceTrap}[random.Int(0, 4)];
    default: return std::array{SpeedDownTrap, ThornTrap, FireTrap, SawTrap, IceTrap}[random.Int(0, 5)];
  }
}

PathGenerator::PathGenerator(const PathTuning& tuning, Random& random) : tuning(tuning), random(random) {
  StartStretch();
}

void PathGenerator::StartStretch() {
  groundNumberOnPath = random.Int(tuning.minGroundNumber, tuning.maxGroundNumber + 1);
  groundCount = 0;
  trapCount = 0;
  isStretchClear = true;
}

float PathGenerator::RandomYaw() {
  // Whole division turns 200 into 2, and so into 180 degrees. Only a draw of 360 gives 4, a full
  // turn that looks like none.
  const int quarters = random.Int(0, 361) / 90;
  return 90 * static_cast<float>(quarters);
}

// A stretch neither begins nor ends with a hazard.
bool PathGenerator::DrawHazard(float frequency) {
  // CreatePath has already counted the present step, so in a stretch of 6 a hazard can fall on
  // steps 2 to 5.
  const bool isDue = Draw() <= frequency && groundCount >= 2 && groundCount < groundNumberOnPath &&
                     trapCount < mostHazardsInARow;
  if (isDue) ++trapCount;
  return isDue;
}

PiecePlace PathGenerator::CreateGround() {
  const PiecePlace ground{Piece::Ground, nextPos, RandomYaw()};
  nextPos += generateDirection * groundSize;
  return ground;
}

std::vector<PiecePlace> PathGenerator::CreatePath(int score) {
  const int level = score / tuning.scoreToCreateNewTrap;
  if (groundCount == groundNumberOnPath) return CreateCorner(level);
  ++groundCount;
  if (DrawHazard(tuning.trapFrequency)) return {CreateTrap(level)};
  // Both draws must pass, so a stairFrequency of 0.4 gives a stair in about 0.2 of the steps that
  // get this far.
  if (Draw() < 0.5f && Draw() <= tuning.stairFrequency) return {CreateStair()};

  // Made before the gap is drawn, because this moves nextPos on: dropping the piece then leaves a
  // hole of 2.8. The repeated call still returns something to place, and the limit on hazards in a
  // row ends the recursion.
  std::vector step{CreateGround()};
  // A gap is a piece left out.
  if (DrawHazard(tuning.hiddenGroundFrequency)) return CreatePath(score);
  if (DrawHazard(tuning.obstacleFrequency)) {
    step.push_back({Piece::Obstacle, step.front().at + axis::up * groundSize, RandomYaw()});
    isStretchClear = false;
  } else {
    trapCount = 0;
    CreateCoin(step);
  }
  return step;
}

std::vector<PiecePlace> PathGenerator::CreateCorner(int level) {
  const Vec3 corner = nextPos;
  std::vector<PiecePlace> step{{Piece::LastGround, corner, RandomYaw()}, {Piece::Rock, corner}};
  if (Draw() < tuning.trapFrequency && level >= torusLevel) {
    const Vec3 beyond = corner + (generateDirection + axis::up) * groundSize;
    // A saw, stair or obstacle on the stretch would stand in the bullet's way, so the corner gets
    // a chance of a coin instead.
    if (isStretchClear) {
      step.push_back({Piece::TorusTrap, beyond, YawOf(generateDirection)});
    } else {
      CreateCoin(step);
    }
  }
  // Swapped only now, since the torus trap above is placed and turned by the old direction.
  generateDirection = OtherWay(generateDirection);
  StartStretch();
  nextPos = corner + generateDirection * groundSize;
  return step;
}

PiecePlace PathGenerator::CreateTrap(int level) {
  PiecePlace trap{PickATrap(level, random), nextPos};
  if (trap.piece == Piece::SawTrap) {
    // The saw's piece is 4.8 long, so its middle lies 1 further on. It then spans nextPos - 1.4 to
    // nextPos + 3.4, and meets both neighbours without a seam.
    trap.at += generateDirection * sawTravel;
    trap.yaw = YawAlongStretch();
    isStretchClear = false;
  }
  nextPos += generateDirection * (trap.piece == Piece::SawTrap ? sawTrapSize : groundSize);
  return trap;
}

PiecePlace PathGenerator::CreateStair() {
  const PiecePlace stair{Piece::Stair, nextPos, YawAlongStretch()};
  nextPos += generateDirection * groundSize - axis::up * stairDrop;
  trapCount = 0;
  isStretchClear = false;
  return stair;
}

void PathGenerator::CreateCoin(std::vector<PiecePlace>& step) {
  if (Draw() > tuning.coinFrequency) return;
  const float height = groundSize + (Draw() <= 0.5f ? lowCoin : highCoin);
  step.push_back({Piece::Coin, step.front().at + axis::up * height});
}

}  // namespace zib
