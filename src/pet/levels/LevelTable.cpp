/*
 * Reads the level steps, stages and rewards from data and answers questions about them. Levels
 * index levelStep directly: a level runs from its own step to the next.
 */
#include "pet/levels/LevelTable.h"

#include "shell/Growth.h"

namespace zib {
namespace {

constexpr int milestoneEvery = 5;

}  // namespace

LevelTable::LevelTable(const Data& data)
    : stickers(data["stickers"].Int(0)),
      pointsPerEnergy(data["pointsPerEnergy"].Positive()),
      pointsPerJoy(data["pointsPerJoy"].Positive()),
      coins(data["coins"]),
      videoCoins(data["videoCoins"]) {
  // Two more than topLevel, because index 0 counts and End(100) reads index 101. Rising steps keep
  // the span in Fraction above zero.
  for (const Data& step : data["levelStep"].Items(topLevel + 2)) {
    const int points = step.Int(0);
    if (!levelStep.empty() && points <= levelStep.back()) step.Fail("must be greater than the step before");
    levelStep.push_back(points);
  }
  for (const Data& stage : data["stages"].Items(growth::lastStage)) {
    stages.push_back({stage["growName"].String(), stage["growBarValue"].Positive()});
  }
}

float LevelTable::Fraction(int level, int points) const {
  // For a level from 100 to 200, 150 points give 0.5 and 95 give 0.05, but 0 points would give 1
  // and count as none. The double keeps the subtraction from overflowing.
  const auto distance = static_cast<float>(std::abs(static_cast<double>(points) - Start(level)));
  const float fraction = distance / static_cast<float>(End(level) - Start(level));
  // A level begins a little short of its step, which counts as progress; a whole span short is none.
  return points < Start(level) && fraction >= dueAt ? 0 : fraction;
}

std::optional<int> LevelTable::LevelToLeave(int level, int points) const {
  if (level >= topLevel || points <= End(level + 1)) return level;
  const auto beyond = std::ranges::upper_bound(levelStep, points);
  if (beyond == levelStep.end()) return std::nullopt;
  // With steps 0, 10, 20, 30, 40 and 50, level 1 and 35 points, the first step beyond is at index
  // 4. The points belong to level 3, so level 2 is the one to leave.
  return static_cast<int>(beyond - levelStep.begin()) - 2;
}

int LevelTable::Diamonds(int level) { return level % milestoneEvery == 0 ? level : 0; }

std::optional<int> LevelTable::StageAt(int level) {
  const int stage = growth::firstStage + level / milestoneEvery;
  if (level % milestoneEvery != 0 || stage > growth::lastStage) return std::nullopt;
  return stage;
}

const LevelTable::Stage& LevelTable::StageOf(int stage) const {
  return stages[std::clamp(stage, growth::firstStage, growth::lastStage) - growth::firstStage];
}

}  // namespace zib
