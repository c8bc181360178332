/*
 * Plays Flappy by taps on its area alone and reads the pet, the pipes and the frame's counters to
 * judge the outcome. NextGap tells FlyThroughTheGaps where to aim, and that bot serves both the
 * whole journey and the payout test. The ceiling test taps without looking.
 */
#include "minigames/Journey.h"
#include "minigames/flappy/Flappy.h"

namespace zib {
namespace {

// The height of the gap that the pet is in or comes to next.
float NextGap(const Flappy& flappy) {
  constexpr float behind = -130;
  // Pipes left of -130 count as infinitely far, so the smallest distance belongs to the nearest
  // pair not yet passed.
  const auto distance = [](const Handle<Object>& pair) {
    return pair->position.x < behind ? INFINITY : pair->position.x;
  };
  return std::ranges::min(flappy.widgets.pipes, {}, distance)->position.y;
}

void Flap(Game& game) { game.Tap("game.area"); }

void FlyThroughTheGaps(Game& game) {
  const Flappy& flappy = game.Find<Flappy>();
  // A pet that is not flying needs a tap to start. In flight it is tapped once it is more than 55
  // below the gap's height: for a gap at 100, below 45.
  if (!flappy.IsFlying() || flappy.GetObject().position.y < NextGap(flappy) - 55) Flap(game);
}

TEST(Flappy, ABotPlaysItThrough) {
  ExpectWholeJourney(
      {.game = "Flappy", .playWell = FlyThroughTheGaps, .playBadly = [](Game&) {}, .points = 20});
}

TEST(Flappy, EachPairOfPipesPaysTwoPointsAndACoin) {
  Game game;
  const LoaderGame& frame = game.Load("Game_Flappy").Find<LoaderGame>();
  const Object& secondPair = *game.Find<Flappy>().widgets.pipes[1];
  ASSERT_TRUE(PlayUntil(game, FlyThroughTheGaps, [&] { return secondPair.position.x < -300; }));
  EXPECT_EQ(frame.CurrentScore(), 4);
  EXPECT_EQ(frame.CurrentCoins(), 2);
}

TEST(Flappy, TheCeilingEndsTheRunAndAContinueWaitsForATap) {
  Game game;
  const Flappy& flappy = game.Load("Game_Flappy").Find<Flappy>();
  Flap(game);
  ASSERT_TRUE(PlayUntil(game, Flap, [&] { return !flappy.IsFlying(); }));
  EXPECT_GT(flappy.widgets.pipes[0]->position.x, 200) << "no pipe is near";

  // Taps no longer lift it, and its bump on the floor asks for a second offer.
  const LoaderGame& frame = game.Find<LoaderGame>();
  ASSERT_TRUE(PlayUntil(game, Flap, [&] { return !frame.IsPlaying(); }));
  EXPECT_LT(game.Wait(0.5).Find<Flappy>().GetObject().position.y, -400);
  ContinueByVideo(game);

  // Three seconds without a tap must leave pet and pipes standing at their starting places.
  game.Wait(3);
  EXPECT_TRUE(frame.IsPlaying());
  EXPECT_EQ(flappy.GetObject().position, Vec2{0});
  EXPECT_EQ(flappy.widgets.pipes[0]->position.x, 586);
}

}  // namespace
}  // namespace zib
