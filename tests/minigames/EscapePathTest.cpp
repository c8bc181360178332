/*
 * Generates Escape paths in bulk, without a running game, and judges their layout as text. The
 * pieces from one corner to the next are gathered into a stretch and spelled as a pattern, and one
 * stretch is kept for each pattern. These are then matched against the rules of the layout and
 * handed to JumpPlanner, which has to find a way through.
 */
#include <gmock/gmock.h>

#include <map>

#include "minigames/JumpPlanner.h"
#include "platform/Window.h"

namespace zib {
namespace {

using testing::ContainsRegex;
using testing::Not;

EscapeTuning Tuning() { return EscapeTuning(Data::Load(Window::AssetFolder() / "data/games/Escape.json")); }

struct Stretch {
  // Where the runner stands on the corner before it.
  Vec3 start;
  Vec3 direction;
  std::vector<PiecePlace> placements;
};

// A letter a step: plain, stair, Gap, flat Trap, Saw or Obstacle; then the Corner, and "!" for its torus.
// Gaps are found by measuring, so a piece that does not meet its neighbour shows as well.
std::string PatternOf(const Stretch& stretch) {
  std::string pattern;
  // The start is the middle of a corner, so the first free edge lies half a step ahead.
  float end = groundSize / 2;
  for (const auto& [piece, at, yaw] : stretch.placements) {
    // An obstacle stands on the step laid before it and takes over that step's letter, so it must
    // not come first.
    if (piece == Piece::Obstacle) pattern.back() = 'O';
    if (piece == Piece::TorusTrap) pattern += '!';
    if (!IsPathStep(piece)) continue;
    const float length = piece == Piece::SawTrap ? sawTrapSize : groundSize;
    // Measures to the near edge of the piece. An edge two steps beyond the last end gives two
    // gaps, and one that is off by a fraction fails the check below.
    const float start = glm::dot(at - stretch.start, stretch.direction) - length / 2;
    const int gaps = RoundToInt((start - end) / groundSize);
    EXPECT_NEAR(start - end, static_cast<float>(gaps) * groundSize, 0.01);
    // The letters stand in the order of the Piece values, so a change to that enum needs the same
    // change here.
    pattern += std::string(gaps, 'G') + ".CsTTTST"[static_cast<int>(piece)];
    end = start + length;
  }
  return pattern;
}

// One stretch of each pattern that turns up when hazards are rife.
std::map<std::string, Stretch> Stretches(int score, int paths) {
  PathTuning rife = Tuning().path;
  // Raised well above the game's tuning, so that rare combinations turn up within the given number
  // of paths.
  rife.trapFrequency = rife.stairFrequency = 0.4f;
  rife.hiddenGroundFrequency = rife.obstacleFrequency = 0.35f;
  Random random(1);
  std::map<std::string, Stretch> stretches;
  for (int path = 0; path < paths; ++path) {
    PathGenerator generator(rife, random);
    Stretch stretch{axis::up * groundSize, axis::forward};
    for (int corners = 0; corners < 2;) {
      const std::vector<PiecePlace> step = generator.CreatePath(score);
      // Copied before the corner is looked for, so that the corner and a torus behind it still
      // belong to this stretch.
      std::ranges::copy(step, std::back_inserter(stretch.placements));
      if (step.front().piece != Piece::LastGround) continue;
      stretches.emplace(PatternOf(stretch), stretch);
      stretch = {step.front().at + axis::up * groundSize, OtherWay(stretch.direction)};
      ++corners;
    }
  }
  return stretches;
}

TEST(EscapePath, EveryStretchKeepsTheRulesAndCanBeRun) {
  const EscapeTuning tuning = Tuning();
  for (auto [pattern, stretch] : Stretches(1000, 40000)) {
    // The first step and the one before the corner are ground or stair, with two to five steps of
    // any sort between them.
    ASSERT_THAT(pattern, testing::MatchesRegex("[.s].{2,5}[.s]C!?"));
    // No three hazards in a row, and no stair, saw or obstacle on a stretch that ends in a torus.
    ASSERT_THAT(pattern, Not(ContainsRegex("[GTSO]{3}|[sSO].*!")));
    if (pattern.ends_with('!')) {
      // The torus is the last piece laid. A bullet takes its place, so that the plan has to get
      // past it.
      stretch.placements.back().piece = Piece::Bullet;
    }
    EXPECT_TRUE(JumpPlanner(tuning, stretch.placements, stretch.start, stretch.direction).Plan()) << pattern;
  }
}

TEST(EscapePath, EachLevelBringsOneMoreTrap) {
  using enum Piece;
  std::set<Piece> expected;
  int level = 0;
  for (Piece added : {SpeedDownTrap, ThornTrap, FireTrap, IceTrap, SawTrap, TorusTrap}) {
    expected.insert(added);
    // The highest score before the next trap joins in: with a new trap every 10 points, 9 for the
    // first level and 19 for the second.
    const int lastScoreOfLevel = ++level * Tuning().path.scoreToCreateNewTrap - 1;
    std::set<Piece> met;
    for (const auto& [pattern, stretch] : Stretches(lastScoreOfLevel, 200)) {
      for (const PiecePlace& placed : stretch.placements) {
        // Relies on the traps standing side by side in the enum, from SpeedDownTrap to TorusTrap.
        if (placed.piece >= SpeedDownTrap && placed.piece <= TorusTrap) met.insert(placed.piece);
      }
    }
    EXPECT_EQ(met, expected) << "level " << level;
  }
}

}  // namespace
}  // namespace zib
