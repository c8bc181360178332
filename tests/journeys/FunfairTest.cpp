/*
 * Plays the wheel of fortune and the daily challenge of the funfair by touch, then reads the
 * outcome from the screen and from the saved keys. Time is moved on with Background, which keeps
 * the app open, and with Relaunch, which closes it; after a relaunch the funfair has to be entered
 * again. Points from a spin or a won challenge reach "BarLevel" when the funfair is left, so the
 * tests tap "funfair.back" before they look for them.
 */
#include <set>

#include "journeys/FunfairPlay.h"
#include "minigames/GameList.h"
#include "minigames/frame/LoaderGame.h"
#include "rewards/funfair/ChallengeManager.h"
#include "rewards/funfair/Wheel.h"
#include "support/Game.h"

namespace zib {
namespace {

using State = ChallengeManager::State;
using testing::Contains;

constexpr int hour = 3600;

Playtest& EnterChallenge(Game& game) {
  // The funfair can open with the challenge already in front, as when a won one waits to be
  // collected. Its button is then not needed, so it is tapped only if it can be reached.
  if (EnterFunfair(game).CanReach("funfair.challenge")) game.Tap("funfair.challenge").Wait(1);
  return game;
}

// One spin may not be enough: a stop at "Replay" gives the free spin back and leaves "WheelCount"
// at 0.
void SpinUntilUsed(Game& game) {
  while (game.Int("WheelCount") == 0) SpinByTouch(game);
}

TEST(Wheel, EveryStopPaysTheSegmentThatThePointerShows) {
  using Gains = std::array<int, 4>;
  // Gains in the order diamonds, coins, energy potions, stickers, the same order in which `owned`
  // reads them. Empty braces are four zeros.
  const std::map<std::string, Gains> pays{{"Gems", {2, 0, 0, 0}},
                                          {"Gems pack", {10, 0, 0, 0}},
                                          {"Coins", {0, 10, 0, 0}},
                                          {"Coins pack", {0, 50, 0, 0}},
                                          {"Potion Energy", {0, 0, 1, 0}},
                                          {"Sticker", {0, 0, 0, 5}},
                                          {"Replay", {}},
                                          {"Stop", {}}};
  Game game;
  EnterFunfair(game);
  const auto owned = [&game] {
    return Gains{game.Int("Diamonds"), game.Int("Coins"), game.Int("PotionEnergy"), game.Int("Stickers_Won")};
  };
  std::set<std::string> seen;
  // Spins until all eight names have come up; the assertion below gives up at the eightieth. A
  // stop that is missing from the table makes `pays.at` throw.
  for (int spins = 1; seen.size() < pays.size(); ++spins) {
    ASSERT_LT(spins, 80);
    // Read again before every spin, so each is judged by its own gain: 30 coins and a stop at
    // "Coins pack" must give 80.
    Gains expected = owned();
    const std::string stop = SpinByTouch(game);
    seen.insert(stop);
    std::ranges::transform(expected, pays.at(stop), expected.begin(), std::plus{});
    EXPECT_EQ(owned(), expected) << stop;
    // UnderThePointer names the nearest picture, however far off. This asks for more: the wheel
    // must rest with that picture centred on the pointer.
    EXPECT_NEAR(game.Locate("wheel." + stop).x, game.Locate("wheel.pointer").x, 1) << stop;
    EXPECT_EQ(game.CanReach("wheel.spin"), stop == "Replay") << stop;
    EXPECT_EQ(game.Shows("funfair.wheel.badge"), stop == "Replay") << stop;
    EXPECT_THAT(game.Events("sound"), Contains(stop == "Stop" ? "Sound/iapCancel" : "Sound/bonus")) << stop;
    EXPECT_EQ(game.Int("wheelOfFortune"), spins);
  }
}

TEST(Wheel, ItsAmountsKeepBesideTheirPrizesTheRightWayUpAsItTurns) {
  Game game;
  EnterFunfair(game);
  for (int spin = 0; spin < 3; ++spin) {
    for (const WheelSegment& segment : game.Find<Wheel>().Segments()) {
      if (segment.amount == 0) continue;
      // Measured on the screen, after the wheel's turn. An amount fixed rigidly to the wheel would
      // swing round its prize and end up left of it or above it after some spins.
      const Vec2 offset =
          game.Locate("wheel." + segment.name + ".amount") - game.Locate("wheel." + segment.name);
      EXPECT_GT(offset.x, 10) << segment.name << " after " << spin << " spins";
      EXPECT_GT(offset.y, 10) << segment.name << " after " << spin << " spins";
    }
    SpinByTouch(game);
  }
}

TEST(Wheel, ItsFreeSpinBeckonsWithoutLeaning) {
  Game game;
  EnterFunfair(game);
  bool swelled = false;
  // Two seconds in steps of 0.05. The button must be upright in every one of them but needs to
  // change its size in just one.
  for (int frame = 0; frame < 40; ++frame) {
    const Object& spin = game.Wait(0.05).ShownObject("wheel.spin");
    EXPECT_EQ(spin.rotation, 0) << "after " << frame << " frames";
    swelled = swelled || spin.scale != Vec2{1};
  }
  EXPECT_TRUE(swelled);
}

TEST(Wheel, ASpinTicksHoldsThePlayerAndEarnsItsPointsAndMissionOnTheWayOut) {
  Game game({{"wheelOfFortune", 4}});
  const int points = EnterFunfair(game).Int("BarLevel");
  // The tap on the hub falls into the running spin and must not start another: the count below
  // goes from 4 to 5, not to 6.
  game.Tap("wheel.spin").Wait(1).Tap("wheel.hub");
  EXPECT_FALSE(game.CanReach("funfair.back") || game.CanReach("funfair.challenge"));
  game.Wait(2 * spinTime);
  EXPECT_GE(std::ranges::count(game.Events("sound"), "Sound/wheel"), 6);
  EXPECT_EQ(game.Int("wheelOfFortune"), 5);
  EXPECT_EQ(game.Int("BarLevel"), points);
  EXPECT_TRUE(game.Tap("funfair.back").Shows("city"));
  EXPECT_EQ(game.Int("BarLevel"), points + 2);
  EXPECT_EQ(game.Int("Mission17"), 1);
}

TEST(Wheel, TheFreeSpinComesBackAfterNineHoursOfShortVisits) {
  Game game;
  EnterFunfair(game);
  SpinUntilUsed(game);
  EXPECT_EQ(game.TextOf("wheel.timer"), "08:59:59");
  // Neither absence is long enough alone. Together they take eight of the nine hours, which leaves
  // just under one.
  game.Relaunch(4 * hour).Relaunch(4 * hour);
  EXPECT_THAT(EnterFunfair(game).TextOf("wheel.timer"), testing::StartsWith("00:59:"));
  game.Relaunch(hour - 15);
  // Fewer than 15 seconds remain, and exactly one of the two buttons may be offered, never both or
  // neither.
  ASSERT_NE(EnterFunfair(game).CanReach("wheel.video"), game.CanReach("wheel.spin"));
  EXPECT_TRUE(game.Wait(15).CanReach("wheel.spin"));
  EXPECT_FALSE(game.Shows("wheel.timer"));
}

TEST(Wheel, ItsCountdownRunsInTheBackgroundToTheSecond) {
  // Reads the fixed places of HH:MM:SS, so "08:59:52" gives 28800 + 3540 + 52 = 32392.
  const auto secondsLeft = [](const std::string& text) {
    return std::stoi(text.substr(0, 2)) * hour + std::stoi(text.substr(3, 2)) * 60 +
           std::stoi(text.substr(6, 2));
  };
  Game game;
  EnterFunfair(game);
  SpinUntilUsed(game);
  const int before = secondsLeft(game.Wait(7).TextOf("wheel.timer"));
  // Each return ticks once at once, and the way back to the wheel takes three seconds.
  EXPECT_NEAR(secondsLeft(game.Background(60).TextOf("wheel.timer")), before - 61, 1);
  game.Relaunch(60);
  // The 125 are the 61 from above, 60 for the time closed, 1 for the tick on return and 3 for the
  // way back to the wheel.
  EXPECT_NEAR(secondsLeft(EnterFunfair(game).TextOf("wheel.timer")), before - 125, 1);
  EXPECT_TRUE(game.Background(9 * hour).Wait(1).CanReach("wheel.spin"));
}

TEST(Wheel, AVideosSpinLeavesTheCountdownAlone) {
  Game game({{"WheelCount", 1}, {"Wheel_Timer", hour}});
  // With the free spin used up, the hub does nothing, so the count is still 0 after a whole spin's
  // time.
  EnterFunfair(game).Tap("wheel.hub").Wait(spinTime);
  EXPECT_EQ(game.Int("wheelOfFortune"), 0);
  SpinByTouch(game);
  EXPECT_EQ(game.Int("wheelOfFortune"), 1);
  // The 40 seconds allow for the video and the spins. A countdown started afresh would stand near
  // nine hours instead.
  EXPECT_NEAR(game.Int("Wheel_Timer"), hour, 40);
}

TEST(Challenge, TheTargetAndTheRewardFollowTheBestScore) {
  struct Case {
    int best;
    const char *target, *reward;
  };
  // Up to a best score of 25 the target is 25. Above that it is 60 percent, rounded down: 26 gives
  // 15.6 and so 15, and 125 gives 75.
  for (const auto [best, target, reward] :
       {Case{0, "25", "+2"}, {25, "25", "+2"}, {26, "15", "+2"}, {125, "75", "+8"}, {1000, "600", "+10"}}) {
    Game game({{"Game_Memory_BestScore", best}});
    EXPECT_EQ(EnterChallenge(game).TextOf("challenge.target"), target) << best;
    EXPECT_EQ(game.TextOf("challenge.reward"), reward) << best;
  }
}

TEST(Challenge, IsPlayedWonPaidOnceAndFollowedByAnotherAfterARest) {
  // The target of 18 lies below the base target.
  Game game({{"Game_Memory_BestScore", 30}});
  EnterChallenge(game).Tap("challenge.play");
  // One point short of 18 wins nothing, so no badge shows and the same challenge can be tried
  // again.
  ScoreAndComeHome(game, 17);
  EXPECT_FALSE(EnterChallenge(game).Shows("funfair.challenge.badge"));
  game.Tap("challenge.tile");
  ScoreAndComeHome(game, 18);

  game.Background(11 * hour).Wait(3);
  const int diamonds = game.Int("Diamonds"), points = game.Int("BarLevel");
  EXPECT_TRUE(EnterFunfair(game).Shows("funfair.challenge.badge"));
  EXPECT_EQ(game.Tap("challenge.collect").Wait(1).TextOf("challengeWon.reward"), "+2");
  game.Tap("challengeWon.ok").Wait(1).Tap("funfair.back");
  EXPECT_EQ(game.Int("BarLevel"), points + 20);

  // Once collected, neither a better score in the same game nor a direct call may count as another
  // win: "challenger" stays at 1.
  game.Load("Game_Memory");
  ScoreAndComeHome(game, 99);
  game.Find<ChallengeManager>().GetReward();
  EXPECT_EQ(game.Int("Diamonds"), diamonds + 4);
  EXPECT_EQ(game.Int("challenger"), 1);
  EXPECT_EQ(game.Background(2 * hour).Wait(2).Find<ChallengeManager>().GetState(), State::Resting);
  // The rest still holds after two hours and is over after a further hour and twenty seconds.
  EXPECT_EQ(game.Background(hour + 20).Wait(2).Find<ChallengeManager>().GetState(), State::Running);
  EXPECT_EQ(game.Int("Achievement_Notifs"), 0);
}

TEST(Challenge, ALostOneGivesWayToAnotherGameUntilAllHaveComeUp) {
  Game game({{"Challenge_Index", 99}});
  ChallengeManager& challenge = game.Wait(1).Find<ChallengeManager>();
  std::set<std::string> unseen;
  for (const GameDef& def : GameList()) unseen.insert(def.Scene());
  for (int round = 0; round < 200 && !unseen.empty(); ++round) {
    const std::string before = challenge.Game().scene;
    // Eleven hours end the running challenge unplayed. The next must be for a different game, and
    // the lost one leaves its "_Challenge" key at 0.
    game.Background(11 * hour).Wait(0.1);
    ASSERT_NE(challenge.Game().scene, before);
    ASSERT_THAT(GameList(), Contains(testing::Property(&GameDef::Scene, challenge.Game().scene)));
    EXPECT_EQ(game.Int(before + "_Challenge"), 0);
    EXPECT_GT(challenge.Target(), 0);
    unseen.erase(challenge.Game().scene);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST(Challenge, ATiredPetIsOfferedEnergyFirst) {
  Game game({{"Character_BarEnergy", 0.01f}});
  EnterChallenge(game)
      .Tap("challenge.play")
      .Wait(1)
      .Tap("games.energy")
      .Wait(1)
      .Tap("challenge.play")
      .Wait(1);
  EXPECT_EQ(game.GetEngine().CurrentScene().Name(), "Game_Memory");
}

}  // namespace
}  // namespace zib
