/*
 * Climbs the trunk with taps on its left and right buttons. Before a tap the bots look up the next
 * segment: the good one steps to the side opposite the segment's, the bad one to the same side.
 * Expected scores, coins and seconds are added up from the segments as they pass, while the rewind
 * is checked on a trunk without a game.
 */
#include "minigames/Journey.h"
#include "minigames/climb/Climb.h"

namespace zib {
namespace {

using enum Segment::Growth;

void Step(Game& game, Side side) { game.Tap(side == Side::Left ? "climb.left" : "climb.right"); }

void Dodge(Game& game) { Step(game, Opposite(game.Find<Climb>().Next().side)); }

void Blunder(Game& game) {
  Step(game, game.Find<Climb>().Next().side);
  game.Wait(0.7);
}

TEST(Climb, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Climb", .playWell = Dodge, .playBadly = Blunder, .points = 40});
}

TEST(Climb, EveryStepScoresAndEverySeventhPicksUpWhatLiesAcrossFromItsBranch) {
  constexpr int steps = 30 * Trunk::round;
  Game game;
  Climb& climb = game.Load("Game_Climb").Find<Climb>();
  Countdown& countdown = game.Find<Countdown>();
  // Ends the running count first, so that pick-ups alone change it and the sum below can match
  // exactly.
  countdown.End();
  int seconds = countdown.Count();
  int coins = 0;
  int bad = 0;
  for (int i = 0; i < steps; ++i) {
    // Read before the step, because afterwards Next is already the segment above.
    const Segment next = climb.Next();
    if (next.hasBonus) {
      const std::string& name = climb.bonus.at(static_cast<std::size_t>(next.bonus)).name;
      coins += name == "diamond" ? 3 : 0;
      seconds += name == "timer" ? 2 : name == "poo" ? -10 : 0;
      bad += name == "poo" ? 1 : 0;
    }
    Dodge(game);
  }
  // Keeps the test from passing on a climb that met no diamond, no poo or no change of time.
  EXPECT_TRUE(coins > 0 && bad > 0 && seconds != Countdown::fullCount) << "each pick-up was met";
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), steps);
  EXPECT_EQ(game.Find<LoaderGame>().CurrentCoins(), coins);
  EXPECT_EQ(countdown.Count(), seconds);
}

// Also when the pet stands on a pick-up's step, or falls on the way to one.
TEST(Trunk, ARewindKeepsThePickUpThatWasAhead) {
  for (const int height : {1, 5, 6, 12, 13, 40}) {
    Random random(static_cast<std::uint64_t>(height));
    Trunk trunk(random, 3);
    // Reaches up as far as the view does at this height, so the rewind has to deal with segments
    // beyond the pet.
    trunk.At(height + TrunkView::above);
    // The search begins above the pet, so a pick-up on its own step does not count as ahead.
    int ahead = height + 1;
    while (!trunk.At(ahead).hasBonus) ++ahead;
    const int bonus = trunk.At(ahead).bonus;
    trunk.Rewind(height);
    // After a rewind the first pick-up lies at index round - 1 again, and it must be of the kind
    // that was next before.
    EXPECT_TRUE(trunk.At(Trunk::round - 1).hasBonus);
    EXPECT_EQ(trunk.At(Trunk::round - 1).bonus, bonus) << height;
  }
}

TEST(Climb, APickUpIsNoWayRoundTheBranchOfItsStep) {
  Game game;
  Climb& climb = game.Load("Game_Climb").Wait(0.5).Find<Climb>();
  while (!climb.Next().hasBonus) Dodge(game);
  const int score = game.Find<LoaderGame>().CurrentScore();
  Blunder(game);
  EXPECT_TRUE(game.Wait(1).CanReach("continue.video"));
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), score);
}

TEST(Climb, TheHintAsksForEachSideInTurnButNeverUnderABranch) {
  Game game;
  const auto hint = [&game]() -> std::string {
    if (!game.Shows("game.hint")) return "none";
    return game.Locate("game.hint").x < Display::width / 2 ? "left" : "right";
  };
  game.Load("Game_Climb");
  EXPECT_EQ(hint(), "left");
  // Left and right take turns in the hint. After the first step left it would be right's turn, but
  // the hint stays away until a second step left.
  for (auto [side, next] : {std::pair{Side::Left, "none"}, {Side::Left, "right"}, {Side::Right, "none"}}) {
    Step(game, side);
    EXPECT_EQ(hint(), next);
  }
}

TEST(Climb, AFallStopsTheCountAndTheSteps) {
  Game game;
  // The second tap hits a branch and the third comes after the fall, so one point remains. The
  // long wait would show a count that still runs.
  game.Load("Game_Climb").Wait(0.5).Tap("climb.left").Tap("climb.right").Tap("climb.left").Wait(2);
  EXPECT_TRUE(game.CanReach("continue.video"));
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), 1);
  EXPECT_EQ(game.Find<Countdown>().Count(), 29);
}

}  // namespace
}  // namespace zib
