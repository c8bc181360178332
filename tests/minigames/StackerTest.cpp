/*
 * Stacks boxes by tapping when the airship is over a chosen place, and checks coins, score and the
 * continue. DroppingAt makes one step of play, which PlayUntil repeats until a condition holds;
 * DropUntil builds on both to reach a given number of boxes. A place of 0 builds a tower on the
 * pier, and 240 to either side misses it.
 */
#include "minigames/Journey.h"
#include "minigames/stacker/StackerGameController.h"

namespace zib {
namespace {

// Drops a box once the airship is that far from the pier's middle, and waits for it to land.
std::function<void(Game&)> DroppingAt(float x) {
  return [x](Game& game) {
    // Does nothing while the airship is more than 3 away, so it has to be called over and over as
    // the airship moves.
    if (std::abs(game.Find<BoxSpawner>().Place().x - x) < 3) game.Tap("game.area").Wait(1.2);
  };
}

// The number is the total dropped since the start, misses included, and not how many to add.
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
  // All rows build one tower, so the pay depends on the row before: a drop at 0 earns nothing
  // right after the one at 20, but 2 coins on top of another at 0.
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
  // Aimed past the pier, so this box is dropped without scoring.
  DropUntil(game, -240, tower + 1);
  EXPECT_FALSE(game.Wait(0.7).Find<LoaderGame>().IsPlaying())
      << "the miss is known long before the sea is reached";
  ASSERT_TRUE(PlayUntil(
      game, [](Game&) {}, [&] { return !frame.IsPlaying(); }));
  game.Wait(0.5).Tap("continue.video");
  ASSERT_TRUE(WaitUntil(game, [&] { return frame.IsPlaying(); }));
  // Over the airship, one above the other, and falling together.
  const float over = game.Find<BoxSpawner>().Place().y;
  EXPECT_NEAR(stacker.Dropped().front()->GetObject().position.y, over, 10);
  for (std::size_t k = 0; k < stacker.Dropped().size(); ++k) {
    const Vec2 at =
        stacker.Dropped()[k]->GetObject().position - stacker.Dropped().front()->GetObject().position;
    EXPECT_LT(Length(at - Vec2{0, Box::metre * static_cast<float>(k)}), 1) << k;
  }
  // Then each rests on the one below, and those at the top are free to topple again, as in any tower.
  ASSERT_TRUE(WaitUntil(game, [&] { return !stacker.Dropped().back()->IsSet(); }));
  // The column now holds 28 boxes, the missed one among them, but the score is still 27.
  EXPECT_EQ(frame.CurrentScore(), tower);
  float height = 0;
  for (const Handle<Box>& box : stacker.Dropped()) {
    const float size = box->Height();
    // A position is the middle of a box, so each is expected half its own height above the top of
    // those below it.
    EXPECT_LT(Length(box->GetObject().position - Vec2{0, height + size / 2}), 1);
    height += size;
  }
  // One more drop makes 29 boxes but only 28 points.
  DropUntil(game, 0, tower + 2);
  EXPECT_EQ(frame.CurrentScore(), tower + 1);
  const auto top = stacker.Dropped().last(2);
  EXPECT_NEAR(top[1]->GetObject().position.y, top[0]->GetObject().position.y + top[0]->Height(), 4);
}

TEST(Stacker, NothingStopsADropBeforeTheLastBoxHasLanded) {
  Game game;
  const auto& stacker = game.Load("Game_Stacker").Wait(0.5).Find<StackerGameController>();
  // No time passes between the two taps, so the first box is still falling when the second is
  // dropped.
  game.Tap("game.area").Tap("game.area");
  EXPECT_EQ(stacker.Dropped().size(), 2);
  ASSERT_TRUE(PlayUntil(game, DroppingAt(240), [&] { return !game.Find<LoaderGame>().IsPlaying(); }));
  ContinueByVideo(game);
  const std::size_t dropped = stacker.Dropped().size();
  game.Tap("game.area");
  EXPECT_EQ(stacker.Dropped().size(), dropped + 1) << "while the column falls back";
}

}  // namespace
}  // namespace zib
