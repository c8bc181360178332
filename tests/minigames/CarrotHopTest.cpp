/*
 * Plays CarrotHop with taps and measures its random parts by sampling. The played tests ask the
 * managers which stones lie ahead before they choose a small or a big hop, so they work on
 * whatever staircase is drawn. The sampled tests leave the game out and call the staircase and the
 * pickup draw directly, with a fixed seed that makes their shares repeatable.
 */
#include "minigames/Journey.h"
#include "minigames/carrothop/CarrotHopPlayerManager.h"

namespace zib {
namespace {

int Step(Game& game) { return game.Find<CarrotHopPlayerManager>().Step(); }
int Score(Game& game) { return game.Find<LoaderGame>().CurrentScore(); }

// A gap is a step for which the manager has no platform, so a null pointer means that a hop to it
// is a fall.
bool IsWhole(Game& game, int stepsAhead) {
  return game.Find<CarrotHopGameManager>().PlatformAt(Step(game) + stepsAhead) != nullptr;
}

void HopWell(Game& game) { game.Tap(IsWhole(game, 1) ? "hop.small" : "hop.big").Wait(0.15); }

// Falls at the first gap, since it never takes the big hop, and does nothing while the button is
// out of reach.
void HopBlindly(Game& game) {
  if (game.CanReach("hop.small")) game.Tap("hop.small").Wait(0.15);
}

// Leaves the pet on the last stone before the gap. A failed ASSERT returns from this helper only,
// not from the test that calls it.
void GoToFirstGap(Game& game) {
  game.Load("Game_CarrotHop");
  ASSERT_TRUE(PlayUntil(game, HopBlindly, [&] { return !IsWhole(game, 1); }));
}

TEST(CarrotHop, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "CarrotHop", .playWell = HopWell, .playBadly = HopBlindly, .points = 30});
}

TEST(CarrotHop, GapsAreOneStepWideAndComeMoreOftenFurtherUp) {
  constexpr int staircases = 20000;
  std::map<int, double> gapShare;
  Random random(1);
  for (int i = 0; i < staircases; ++i) {
    Staircase staircase;
    for (int last = 0; last < 40;) {
      const int step = staircase.NextPlatform(random);
      ASSERT_THAT(step - last, testing::AnyOf(1, 2));
      // A stride of 2 means that the step between is a gap: from 5 to 7 it is filed under 6.
      if (step - last == 2) gapShare[step - 1] += 1.0 / staircases;
      last = step;
    }
  }
  EXPECT_EQ(gapShare.begin()->first, 6);
  // Step 7 can be a gap only where 6 was not, so 0.095 is 0.95 times a chance of 0.1. A chance of
  // one half settles at a third, as s = 0.5 * (1 - s).
  for (auto [step, share] : {std::pair{6, 0.05}, {7, 0.095}, {30, 1.0 / 3}})
    EXPECT_NEAR(gapShare[step], share, 0.01) << "step " << step;
}

TEST(CarrotHop, APlatformKeepsWhatWasLeftOnItUnlessItDrawsAPickup) {
  constexpr int draws = 20000;
  constexpr double coins = 1.0 / 7;
  // The clock has one chance in 15 where no coins were drawn: 6/7 / 15 is about 0.057.
  constexpr double clock = (1 - coins) / 15;
  Random random(1);
  // Coins that were left over give way only to a clock, and a left-over clock only to coins.
  for (auto [leftOver, coinsShare, clockShare] : {std::tuple{Pickup::None, coins, clock},
                                                  {Pickup::Coins, 1 - clock, clock},
                                                  {Pickup::Clock, coins, 1 - coins}}) {
    std::map<Pickup, double> shares;
    for (int i = 0; i < draws; ++i) shares[DrawPickup(random, leftOver)] += 1.0 / draws;
    EXPECT_NEAR(shares[Pickup::Coins], coinsShare, 0.01);
    EXPECT_NEAR(shares[Pickup::Clock], clockShare, 0.01);
  }
}

TEST(CarrotHop, BigHopsEmptyTheStonesInBetweenAndNeverDrainThePool) {
  Game game;
  game.Load("Game_CarrotHop");
  for (int hops = 1; hops <= 100; ++hops) {
    // If the second step is a gap the first one is whole, because gaps are one step wide.
    game.Tap(IsWhole(game, 2) ? "hop.big" : "hop.small").Wait(0.12);
    ASSERT_EQ(Score(game), hops);
    // After a small hop this is the stone just left, after a big one the stone passed over, or
    // null if that was a gap.
    CarrotHopPlatformLogic* skipped = game.Find<CarrotHopGameManager>().PlatformAt(Step(game) - 1);
    ASSERT_EQ(skipped ? skipped->Collect() : Pickup::None, Pickup::None);
  }
}

TEST(CarrotHop, TheBigHopIsTaughtAtTheGapOnceAndATapInMidAirDoesNotCount) {
  Game game;
  EXPECT_TRUE(game.Load("Game_CarrotHop").Shows("hop.smallHint"));
  while (IsWhole(game, 1)) {
    EXPECT_FALSE(game.Shows("hop.bigHint"));
    const int from = Step(game);
    // The second tap comes while the first hop is under way and must be ignored, or the step would
    // grow by more than one.
    game.Tap("hop.small").Tap("hop.big").Wait(0.15);
    ASSERT_EQ(Step(game), from + 1);
  }
  EXPECT_FALSE(game.Shows("hop.smallHint"));
  EXPECT_TRUE(game.Shows("hop.bigHint"));
  EXPECT_FALSE(game.Tap("hop.big").Shows("hop.bigHint"));

  game.Tap("game.pause").Wait(0.5).Tap("pause.restart");
  ASSERT_TRUE(PlayUntil(game, HopBlindly, [&] { return !IsWhole(game, 1); }));
  EXPECT_FALSE(game.Shows("hop.bigHint"));
}

TEST(CarrotHop, AContinuePutsThePetPastTheGapWithoutAPoint) {
  for (bool falls : {true, false}) {
    SCOPED_TRACE(falls ? "after a fall" : "after a time-out");
    Game game;
    GoToFirstGap(game);
    const int from = Step(game);
    // Without this tap the pet stands still until its time is up.
    if (falls) game.Tap("hop.small");
    ContinueByVideo(game);
    EXPECT_EQ(Step(game), from + 2);
    EXPECT_EQ(Score(game), from);
    EXPECT_GT(game.Find<TimeBar>().Value(), 0.99f);
    EXPECT_TRUE(game.Wait(2).Find<LoaderGame>().IsPlaying());
    HopWell(game);
    EXPECT_EQ(Score(game), from + 1);
  }
}

TEST(CarrotHop, CoinsAndClocksAreTakenOnLanding) {
  Game game;
  const LoaderGame& frame = game.Load("Game_CarrotHop").Find<LoaderGame>();
  const TimeBar& bar = game.Find<TimeBar>();
  // So that a clock's half of the bar fits.
  ASSERT_TRUE(WaitUntil(game, [&] { return bar.Value() < 0.45f; }));
  float before = bar.Value();
  const auto hop = [&](Game&) {
    // The bar sinks by itself, so a rise over the value from just before the hop can only come
    // from a clock.
    before = bar.Value();
    HopWell(game);
  };
  ASSERT_TRUE(PlayUntil(game, hop, [&] { return bar.Value() > before; }));
  EXPECT_NEAR(bar.Value(), before + 0.5f, 0.02f);
  const int coins = frame.CurrentCoins();
  ASSERT_TRUE(PlayUntil(game, hop, [&] { return frame.CurrentCoins() > coins; }));
  EXPECT_EQ(frame.CurrentCoins(), coins + 2);
}

}  // namespace
}  // namespace zib
