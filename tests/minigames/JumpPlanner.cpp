/*
 * Finds taps by trying out the run in ticks of 0.05 seconds. The constructor turns the pieces into
 * floors to stand on and dangers to stay above, measured along the direction from the runner's
 * feet. Search then goes depth first through Step and IsHurt, preferring not to tap, and Plan
 * returns the distances of the taps it found.
 */
#include "minigames/JumpPlanner.h"

namespace zib {
namespace {

constexpr float tickTime = 0.05f;
// Kept from every danger: the runner's radius, and a tap that is 70 ms early or late.
constexpr float clearance = 0.4f + 0.35f;
// A finger does not jump again in the instant of landing.
constexpr int ticksToRecover = 2;
// Around what stands on the path or flies along it.
constexpr float thingRadius = 0.6f;
constexpr float thingHeight = 1.1f;

}  // namespace

JumpPlanner::JumpPlanner(const EscapeTuning& tuning, std::vector<PiecePlace> stretch, Vec3 feet,
                         Vec3 direction)
    : tuning(tuning.runner), floors{{0, 0}} {
  // Order matters: gaps are measured from the end of the step before, and Step lets the last floor
  // reached win.
  std::ranges::sort(stretch, {}, [&](const PiecePlace& placed) { return glm::dot(placed.at, direction); });
  std::optional<float> end;
  for (const auto& [piece, at, yaw] : stretch) {
    const float middle = glm::dot(at - feet, direction);
    const float base = at.y - feet.y;
    const auto addThing = [&](float reach, float top, float speed) {
      dangers.push_back({middle - reach, middle + reach, top + thingHeight, speed});
    };
    if (piece == Piece::Obstacle) addThing(thingRadius, base, 0);
    // The negative speed brings the bullet towards the runner.
    if (piece == Piece::Bullet) addThing(thingRadius, 0, -tuning.bulletSpeed);
    if (piece == Piece::SawTrap) addThing(thingRadius + sawTravel, base + groundSize, 0);
    if (piece == Piece::LastGround) corner = middle;
    if (!IsPathStep(piece)) continue;

    const float half = (piece == Piece::SawTrap ? sawTrapSize : groundSize) / 2;
    const float top = base + groundSize;
    // A gap wider than 1 is a danger up to the height of the step beyond it.
    if (end && middle - half > *end + 1) dangers.push_back({*end, middle - half, top});
    if (piece >= Piece::SpeedDownTrap && piece != Piece::SawTrap)
      dangers.push_back({middle - half, middle + half, top});
    floors.push_back({middle - half, piece == Piece::Stair ? top - stairDrop : top});
    end = middle + half;
  }
}

std::optional<std::vector<float>> JumpPlanner::Plan() {
  if (!Search({.ticksOnGround = ticksToRecover})) return {};
  return taps;
}

float JumpPlanner::Distance(const Runner& runner) const {
  return static_cast<float>(runner.tick) * tickTime * tuning.maxMovingSpeed;
}

JumpPlanner::Runner JumpPlanner::Step(Runner runner, bool isTap) const {
  if (isTap) {
    runner.velocity = tuning.maxJumpForce;
    ++runner.jumps;
  }
  ++runner.tick;
  // Half the tick's gravity is taken off here, which gives the exact height under constant
  // acceleration.
  runner.y += (runner.velocity - tuning.gravity * tickTime / 2) * tickTime;
  runner.velocity -= tuning.gravity * tickTime;
  float top = 0;
  for (const Floor& floor : floors) top = floor.from <= Distance(runner) ? floor.top : top;
  // Landing sets velocity and jumps back to zero by leaving them out.
  if (runner.y <= top) return {.tick = runner.tick, .y = top, .ticksOnGround = runner.ticksOnGround + 1};
  runner.ticksOnGround = 0;
  return runner;
}

bool JumpPlanner::IsHurt(const Runner& runner) const {
  return std::ranges::any_of(dangers, [&](const Danger& danger) {
    // Taking off the danger's own travel lets its first position serve for every tick.
    const float at = Distance(runner) - danger.speed * static_cast<float>(runner.tick) * tickTime;
    return at > danger.from - clearance && at < danger.to + clearance && runner.y < danger.top + 0.01f;
  });
}

bool JumpPlanner::Search(const Runner& runner) {
  if (IsHurt(runner) || Distance(runner) > corner) return false;
  const bool stands = runner.ticksOnGround > 0;
  const bool isReady = runner.ticksOnGround >= ticksToRecover;
  if (stands && Distance(runner) > corner - groundSize / 2) return true;
  // On the ground the tick and readiness settle all that can follow, so a state met before has
  // already failed.
  if (stands && !deadEnds.emplace(runner.tick, isReady).second) return false;
  if (Search(Step(runner, false))) return true;
  // In the air a second jump is allowed, or two after running off an edge without a tap.
  if (!(stands ? isReady : runner.jumps < 2) || !Search(Step(runner, true))) return false;
  // Taps are added as the recursion unwinds, last one first, so each goes to the front.
  taps.insert(taps.begin(), Distance(runner));
  return true;
}

}  // namespace zib
