/*
 * Checks what depends on being signed in: achievements, the wait for a sign-in and the
 * leaderboards. The tests switch the outcome of a sign-in through `game.outside`, then compare the
 * progress sent to the platform with what the screens show. Relaunches in between prove which
 * values are kept from run to run.
 */
#include "rewards/Trophy.h"
#include "shell/SignInWait.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::IsEmpty;
using testing::Pair;

TEST(Achievements, WaitOnceThroughFailedSignInsThenReportEveryCounterAndKeepTheBest) {
  Game game({{"fashion", 150}, {"feeder", 37}, {"buyer", 199}, {"photographer", 1}, {"like", 2}});
  game.outside.signInSucceeds = false;
  game.Tap("top.options").Wait(1);
  // The presses come 0.2 seconds apart while signing in fails. They must share one wait, or the
  // later success would report the counters three times.
  for (int press = 0; press < 3; ++press) game.Tap("options.achievements").Wait(0.2);
  EXPECT_THAT(game.Events("achievement"), IsEmpty());

  game.outside.signInSucceeds = true;
  game.Tap("options.signIn").Wait(2);
  std::vector<std::pair<std::string, float>> reports;
  // The qualified call reaches the base class's version, which returns whole events with their
  // optional progress.
  for (const PlatformEvent& event : game.Playtest::Events()) {
    if (event.progress) reports.emplace_back(event.name, *event.progress);
  }
  // Progress is the count divided by the goal: 37 of 150 for feeder, 199 of 200 for buyer. It is
  // not capped at 1, as fashion shows with 2, and "like" is not reported at all.
  EXPECT_THAT(reports,
              testing::ElementsAre(Pair("fashion", 2), Pair("homeDesigner", 0), Pair("feeder", 37.f / 150),
                                   Pair("washTumbit", 0), Pair("sleeper", 0), Pair("gamer", 0),
                                   Pair("traveler", 0), Pair("challenger", 0), Pair("wheelOfFortune", 0),
                                   Pair("teethWash", 0), Pair("buyer", 0.995f), Pair("photographer", 1)));
  EXPECT_TRUE(game.Shows("achievements.photographer.earned"));
  EXPECT_EQ(game.TextOf("achievements.buyer.count"), "199/200");

  game.Tap("achievements.back").Tap("options.signOut").Tap("options.signIn").Wait(1);
  EXPECT_FALSE(game.Shows("achievements"));

  // The stored counters go down to 5 and 0, yet the screen must still show 37 and the earned
  // fashion.
  game.Relaunch(0, {{"feeder", 5}, {"fashion", 0}}).Tap("top.options").Wait(1);
  EXPECT_TRUE(game.CanReach("options.signOut"));
  EXPECT_EQ(game.Tap("options.achievements").Wait(2).TextOf("achievements.feeder.count"), "37/150");
  EXPECT_TRUE(game.Shows("achievements.fashion.earned"));
}

TEST(Achievements, AskedForTwiceInAFrameTheyOpenOnce) {
  Game game({{"IsConnected", 2}});
  Trophy& trophy = game.Wait(1).Find<Trophy>();
  trophy.Reussites();
  trophy.Reussites();
  // One tap on back has to be enough; a second copy would still be showing.
  EXPECT_FALSE(game.Wait(1).Tap("achievements.back").Shows("achievements"));
}

TEST(SignInWait, EndsWithItsHolder) {
  Game game;
  bool hasRun = false;
  // The temporary dies at the end of this statement, before the sign-in completes. The sign-in
  // itself goes on, but the callback is dropped.
  SignInWait(game.GetApp().GetShell()).Then([&] { hasRun = true; });
  EXPECT_EQ(game.Wait(1).Int("IsConnected"), 2);
  EXPECT_FALSE(hasRun);
}

// Signs in, reports the scores, opens the board and returns the score labels in screen order. The
// callback captures by reference and runs during `Wait(1)`, while `signIn` and the arguments are
// still alive.
std::vector<std::string> Podium(Game& game, const std::string& board,
                                const std::vector<std::int64_t>& scores) {
  Shell& shell = game.GetApp().GetShell();
  SignInWait signIn(shell);
  signIn.Then([&] {
    for (const std::int64_t score : scores) shell.gameServices.ReportScore(board, score);
    shell.gameServices.ShowLeaderboard(board);
  });
  std::vector<std::string> shown;
  for (const Game::Text& label : game.Wait(1).Texts()) {
    if (label.name.ends_with(".score")) shown.push_back(label.text);
  }
  game.Tap("leaderboard.back");
  return shown;
}

TEST(Leaderboard, EachKeepsThePlayersThreeBestScoresAcrossRuns) {
  using testing::ElementsAre;
  const std::string race = "leaderboard_tumbit_race";
  Game game;
  // A score of 0 earns no place, and equal scores share one: 9, 48, 48 leaves two entries.
  EXPECT_THAT(Podium(game, race, {0}), IsEmpty());
  EXPECT_THAT(Podium(game, race, {9, 48, 48}), ElementsAre("48", "9"));
  game.Relaunch(0);
  // Five thousand million does not fit in 32 bits, so the score must stay 64 bits wide throughout.
  // With 48 and 9 kept from the last run, 10 takes third place and 9 and 3 drop out.
  EXPECT_THAT(Podium(game, race, {5'000'000'000, 10, 3}), ElementsAre("5000000000", "48", "10"));
  EXPECT_THAT(Podium(game, "leaderboard_tumbit_like", {}), IsEmpty());
  EXPECT_TRUE(game.CanReach("top.options"));
}

}  // namespace
}  // namespace zib
