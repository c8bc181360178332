#include "minigames/Journey.h"
#include "minigames/climb/Climb.h"

namespace zib {
namespace {

using enum Segment::Growth;

void Step(Game& game, Side side) { game.Tap(side == Side::Left ? "climb.left" : "climb.right"); }

void Dodge(Game& game) {
  Climb& climb = game.Find<Climb>();
  const Segment next = climb.Next();
  const bool isWanted = next.growth == Bonus && !climb.bonus.at(static_cast<std::size_t>(next.bonus)).IsBad();
  Step(game, isWanted ? next.side : Opposite(next.side));
}

void Blunder(Game& game) {
  Step(game, game.Find<Climb>().Next().side);
  game.Wait(0.7);
}

TEST(Climb, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Climb", .playWell = Dodge, .playBadly = Blunder, .points = 40});
}

TEST(Climb, EveryStepScoresAndTheTrunkLeavesAWayUpPastEveryPickUp) {
  constexpr int steps = 30 * Trunk::round;
  Game game;
  Climb& climb = game.Load("Game_Climb").Find<Climb>();
  Countdown& countdown = game.Find<Countdown>();
  countdown.End();
  int seconds = countdown.Count();
  int coins = 0;
  int bad = 0;
  for (int i = 0; i < steps; ++i) {
    const Segment next = climb.Next();
    if (next.growth == Bonus) {
      const std::string& name = climb.bonus.at(static_cast<std::size_t>(next.bonus)).name;
      coins += name == "diamond" ? 3 : 0;
      seconds += name == "timer" ? 2 : 0;
      bad += name == "poo" ? 1 : 0;
    }
    Dodge(game);
  }
  EXPECT_TRUE(coins > 0 && bad > 0 && seconds > Countdown::fullCount) << "each pick-up was met";
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), steps);
  EXPECT_EQ(game.Find<LoaderGame>().CurrentCoins(), coins);
  EXPECT_EQ(countdown.Count(), seconds);
}

TEST(Climb, TheHintAsksForEachSideInTurnButNeverUnderABranch) {
  Game game;
  const auto hint = [&game]() -> std::string {
    if (!game.Shows("game.hint")) return "none";
    return game.Locate("game.hint").x < Display::width / 2 ? "left" : "right";
  };
  game.Load("Game_Climb");
  EXPECT_EQ(hint(), "left");
  for (auto [side, next] : {std::pair{Side::Right, "none"}, {Side::Right, "left"}}) {
    Step(game, side);
    EXPECT_EQ(hint(), next);
  }
  game.Tap("game.pause").Wait(0.5).Tap("pause.restart").Wait(0.1);
  for (auto [side, next] : {std::pair{Side::Left, "right"}, {Side::Right, "none"}, {Side::Left, "none"}}) {
    Step(game, side);
    EXPECT_EQ(hint(), next);
  }
}

TEST(Climb, AFallStopsTheCountAndTheSteps) {
  Game game;
  game.Load("Game_Climb").Wait(0.5).Tap("climb.left").Tap("climb.left").Tap("climb.right").Wait(2);
  EXPECT_TRUE(game.CanReach("continue.video"));
  EXPECT_EQ(game.Find<LoaderGame>().CurrentScore(), 1);
  EXPECT_EQ(game.Find<Countdown>().Count(), 29);
}

}  // namespace
}  // namespace zib
