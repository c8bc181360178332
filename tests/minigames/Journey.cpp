/*
 * Plays a mini-game from the living room to the homecoming and checks the frame's promises on the
 * way. PlayJourney chains Enter, ScoreAndFail, ContinueByVideo, ScoreAndFail again and ComeHome,
 * and ExpectWholeJourney runs that chain in two new games whose results must agree. PlayUntil is
 * the loop beneath them all, alternating moves with single frames.
 */
#include "minigames/Journey.h"

#include "minigames/frame/LoaderGame.h"

namespace zib {
namespace {

struct Result {
  int score = 0;
  int coins = 0;
  double seconds = 0;
};

void ScoreAndFail(Game& game, const Bot& bot) {
  const LoaderGame& frame = game.Find<LoaderGame>();
  // The goal counts from the present score: a bot with 5 points that continues at 7 must reach 12.
  const int goal = frame.CurrentScore() + bot.points;
  // Also stops when play ends, so a bot that fails early is reported at once and not after the
  // time limit.
  ASSERT_TRUE(
      PlayUntil(game, bot.playWell, [&] { return frame.CurrentScore() >= goal || !frame.IsPlaying(); }));
  ASSERT_GE(frame.CurrentScore(), goal) << "the bot failed while playing well";
  ASSERT_TRUE(PlayUntil(game, bot.playBadly, [&] { return !frame.IsPlaying(); }));
  ASSERT_TRUE(game.Wait(0.5).CanReach("continue.video"));
}

void ComeHome(Game& game, const Bot& bot, int balance, Result& result) {
  ASSERT_TRUE(WaitUntil(game, [&] { return game.Shows("over"); }));
  const LoaderGame& frame = game.Find<LoaderGame>();
  // Read before the tap that leads home, as the frame belongs to the game's scene.
  result = {frame.CurrentScore(), frame.CurrentCoins(), frame.GetScene().Now()};
  EXPECT_EQ(game.Wait(1).TextOf("over.score"), std::to_string(result.score));

  game.Tap("over.home").Wait(0.1);
  EXPECT_EQ(game.GetEngine().CurrentScene().Name(), "_Main");
  EXPECT_EQ(game.TextOf("top.coins"), std::to_string(balance + 3 * result.coins));
  EXPECT_EQ(game.Int("Game_" + bot.game + "_BestScore"), result.score);
}

void PlayJourney(const Bot& bot, Result& result) {
  Game game;
  const int balance = game.Int("Coins");
  Enter(game, bot.game);
  // A fatal assertion leaves only the function it stands in, so each stage is wrapped to stop the
  // journey as well.
  ASSERT_NO_FATAL_FAILURE(ScoreAndFail(game, bot));
  ASSERT_NO_FATAL_FAILURE(ContinueByVideo(game));
  ASSERT_NO_FATAL_FAILURE(ScoreAndFail(game, bot));
  ComeHome(game, bot, balance, result);
}

}  // namespace

Game& Enter(Game& game, std::string_view name) {
  game.Wait(2).Tap("room.games").Wait(0.5).Tap("games." + GameDef{std::string(name)}.LowerName());
  return game;
}

bool PlayUntil(Game& game, const std::function<void(Game&)>& move, const std::function<bool()>& isDone) {
  const auto limit = game.outside.now + std::chrono::minutes(2);
  while (!isDone() && game.outside.now < limit) {
    move(game);
    // Once the move has had its effect no further frame passes, so the caller sees the state just
    // as the move left it.
    if (!isDone()) game.Wait(1.0 / game.GetEngine().targetFrameRate);
  }
  return isDone();
}

bool WaitUntil(Game& game, const std::function<bool()>& isDone) {
  const auto idle = [](Game&) {};
  return PlayUntil(game, idle, isDone);
}

void ContinueByVideo(Game& game) {
  ASSERT_TRUE(WaitUntil(game, [&] { return game.CanReach("continue.video"); }));
  const int score = game.Wait(0.5).Find<LoaderGame>().CurrentScore();
  game.Tap("continue.video");
  ASSERT_TRUE(WaitUntil(game, [&] { return game.Find<LoaderGame>().IsPlaying(); }));
  EXPECT_GE(game.Find<LoaderGame>().CurrentScore(), score);
}

void ExpectWholeJourney(const Bot& bot) {
  Result first, second;
  ASSERT_NO_FATAL_FAILURE(PlayJourney(bot, first));
  ASSERT_NO_FATAL_FAILURE(PlayJourney(bot, second));
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.coins, second.coins);
  // Exact equality of the scene times holds the game to running the same way both times.
  EXPECT_EQ(first.seconds, second.seconds);
}

}  // namespace zib
