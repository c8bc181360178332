#include "minigames/Journey.h"
#include "minigames/stacker/StackerGameController.h"

namespace zib {
namespace {

// Drops a box once the airship is that far from the pier's middle, and waits for it to land.
std::function<void(Game&)> DroppingAt(float x) {
  return [x](Game& game) {
    if (std::abs(game.Find<BoxSpawner>().Place().x - x) < 3) game.Tap("game.area").Wait(1.2);
  };
}

void DropUntil(Game& game, float x, std::size_t boxes) {
  const auto& stacker = game.Find<StackerGameController>();
  ASSERT_TRUE(PlayUntil(game, DroppingAt(x), [&] { return stacker.Dropped().size() == boxes; }));
}

TEST(Stacker, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Stacker", .playWell = DroppingAt(0), .playBadly = DroppingAt(240)});
}

TEST(Stacker, ALandingPaysByHowWellItIsCentredOnWhatIsBelow) {
  struct Row {
    float x;
    int coins;
  };
  Game game;
  const LoaderGame& frame = game.Load("Game_Stacker").Find<LoaderGame>();
  int score = 0;
  for (auto [x, coins] : {Row{20, 1}, {0, 0}, {0, 2}, {0, 2}, {-20, 1}}) {
    const int before = frame.CurrentCoins();
    DropUntil(game, x, ++score);
    EXPECT_EQ(frame.CurrentScore(), score);
    EXPECT_EQ(frame.CurrentCoins() - before, coins) << "box " << score;
  }
}

TEST(Stacker, AContinueStandsEveryBoxInAColumnThatScoresNothing) {
  // More than are made in advance.
  constexpr int tower = 27;
  Game game;
  const LoaderGame& frame = game.Load("Game_Stacker").Find<LoaderGame>();
  const auto& stacker = game.Find<StackerGameController>();
  DropUntil(game, 0, tower);
  DropUntil(game, -240, tower + 1);
  EXPECT_FALSE(game.Wait(0.7).Find<LoaderGame>().IsPlaying())
      << "the miss is known long before the sea is reached";
  ASSERT_TRUE(PlayUntil(
      game, [](Game&) {}, [&] { return !frame.IsPlaying(); }));
  game.Wait(0.5).Tap("continue.video");
  ASSERT_TRUE(PlayUntil(
      game, [](Game&) {}, [&] { return stacker.CanDrop(); }));

  EXPECT_EQ(frame.CurrentScore(), tower);
  float height = Box::metre / 2;
  for (const Handle<Box>& box : stacker.Dropped()) {
    EXPECT_LT(Length(box->GetObject().position - Vec2{0, height}), 1);
    height += Box::metre;
  }
  DropUntil(game, 0, tower + 2);
  EXPECT_EQ(frame.CurrentScore(), tower + 1);
  EXPECT_NEAR(stacker.Dropped().back()->GetObject().position.y, height, 4);
}

}  // namespace
}  // namespace zib
