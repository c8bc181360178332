/*
 * Checks when a level is complete and where a jump in points leads, on a made-up table with round
 * numbers. EvenTable writes the table as JSON and parses it, so the checks on the data run as
 * well. Each level spans 100 points, which lets the expected values be worked out in the head.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/FatalError.h"
#include "pet/levels/LevelTable.h"

namespace zib {
namespace {

// Level n starts at n × 100 points.
LevelTable EvenTable(int lastStep = 10100) {
  // One step for each level from 0 to the top, and lastStep after them as the end of the top
  // level.
  std::vector<int> steps;
  for (int level = 0; level <= LevelTable::topLevel; ++level) steps.push_back(level * 100);
  const std::vector<std::string_view> stages(9, R"({"growName": "Stage", "growBarValue": 1})");
  return LevelTable(Data::Parse(fmt::format(R"({{"levelStep": [{}, {}], "stages": [{}], "stickers": 5,
      "pointsPerEnergy": 50, "pointsPerJoy": 25,
      "coins": {{"base": 25, "perLevel": 3}}, "videoCoins": {{"base": 50, "perLevel": 5}}}})",
                                            fmt::join(steps, ","), lastStep, fmt::join(stages, ",")),
                                "levels.json"));
}

TEST(LevelTable, ALevelIsDueAt95PercentOfItsSpanAndNeverBelowItsStart) {
  const LevelTable table = EvenTable();
  // Level 1 runs from 100 to 200, so it is due at 195. Levels above the top count as the top one,
  // which is due at 10095. The extreme values would expose an overflow.
  for (auto [level, points, isDue] : {std::tuple{1, 194, false},
                                      {1, 195, true},
                                      {1, INT_MAX, true},
                                      {7, 0, false},
                                      {7, INT_MIN, false},
                                      {99, 9995, true},
                                      {100, 10094, false},
                                      {250, 10095, true},
                                      {INT_MAX, 10000, false}}) {
    EXPECT_EQ(table.IsDue(level, points), isDue) << "level " << level << ", points " << points;
  }
  // Level 2 starts at 200, so 195 points are still short of it, as happens when level 1 is left at
  // 95 percent. The fraction is 0.05 even then.
  EXPECT_FLOAT_EQ(table.Fraction(2, 195), 0.05f);
}

TEST(LevelTable, PointsBeyondTheNextLevelSkipToTheLevelBeforeTheirOwn) {
  const LevelTable table = EvenTable();
  // From level 1, 300 points do not go beyond level 2, so level 1 itself is left. 301 belong to
  // level 3, so level 2 is left, and 750 belong to level 7, so it is 6.
  for (auto [level, points, left] : {std::tuple<int, int, std::optional<int>>{1, 300, 1},
                                     {1, 301, 2},
                                     {1, 750, 6},
                                     {98, 10050, 99},
                                     {99, 10101, std::nullopt},
                                     {100, INT_MAX, 100}}) {
    EXPECT_EQ(table.LevelToLeave(level, points), left) << "level " << level << ", points " << points;
  }
}

TEST(LevelTable, StepsThatDoNotRiseAreRefused) {
  // The top level starts at 10000, so an end of 10000 would leave it no span.
  EXPECT_THAT([] { EvenTable(10000); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("levelStep")));
}

}  // namespace
}  // namespace zib
