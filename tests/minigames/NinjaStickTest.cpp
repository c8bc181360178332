/*
 * Plays NinjaStick by holding and releasing the play area. LayStick watches the tip and lets go at
 * a chosen place on the next stand; the bots and the scoring and pause tests build on it, while
 * the edges are checked on JudgeLanding directly.
 */
#include "minigames/Journey.h"
#include "minigames/ninjastick/NinjaStickOnClick.h"
#include "minigames/ninjastick/NinjaStickStandSpawner.h"

namespace zib {
namespace {

// Holds until the tip would lie that far beyond the next stand's middle, in widths of that stand.
Playtest& LayStick(Playtest& game, float beyond) {
  const NinjaStickStand& stand = game.Find<NinjaStickStandSpawner>().NextStand();
  const auto& stick = game.Find<NinjaStickStickController>();
  game.Press("game.area");
  while (stick.TipX() < stand.object->position.x + beyond * stand.width) game.Wait(0.025);
  return game.Release();
}

std::function<void(Game&)> Laying(float beyond) {
  return [beyond](Game& game) {
    if (game.Find<NinjaStickOnClick>().IsReady()) LayStick(game.Wait(0.5), beyond);
  };
}

TEST(NinjaStick, ABotPlaysItThrough) {
  // A stand reaches half its width from its middle, so 0.6 lies past the edge and fails.
  ExpectWholeJourney({.game = "NinjaStick", .playWell = Laying(0), .playBadly = Laying(0.6f)});
}

TEST(NinjaStick, AnEdgeBelongsToWhatIsOutsideIt) {
  using enum Landing;
  for (auto [offset, landing] : {std::pair{0.f, Perfect},
                                 {19.f, Perfect},
                                 {20.f, Safe},
                                 {99.f, Safe},
                                 {100.f, Missed},
                                 {500.f, Missed}}) {
    // The stand spans -50 to 150. At 20 from the middle a landing is merely safe, and at 100, the
    // very edge, it is missed.
    EXPECT_EQ(JudgeLanding(50 + offset, 50, 200), landing) << offset;
    EXPECT_EQ(JudgeLanding(50 - offset, 50, 200), landing) << -offset;
  }
}

TEST(NinjaStick, EveryLandingScoresOneAndAPerfectOnePaysFourCoins) {
  Game game;
  game.Load("Game_NinjaStick").Wait(0.1);
  // The middle landing at 0.3 widths is safe but not perfect, so the score rises to 2 while the
  // coins stay at 4.
  for (auto [beyond, score, coins] : {std::tuple{0.f, "1", "4"}, {0.3f, "2", "4"}, {0.f, "3", "8"}}) {
    // The tap on the way changes nothing.
    LayStick(game, beyond).Wait(0.4).Tap("game.area").Wait(1.5);
    EXPECT_EQ(game.TextOf("game.score"), score);
    EXPECT_EQ(game.TextOf("game.coins"), coins);
  }
}

TEST(NinjaStick, APauseTakesBackTheStickThatWasGrowing) {
  Game game;
  game.Load("Game_NinjaStick").Press("game.area").Wait(0.1).Background(5).Release();
  game.Wait(0.5).Tap("pause.resume").Wait(3);
  // Had the old stick remained, this new one could not be laid and scored as the first.
  EXPECT_EQ(LayStick(game, 0).Wait(2).TextOf("game.score"), "1");
}

}  // namespace
}  // namespace zib
