/*
 * Drives Blocky with simulated touches, first through a whole run by bots and then in short scenes
 * that pin down single rules. The good and the bad bot share one chasing routine and differ just
 * in the prizes they want. The last test does not wait for an item to fall but puts it at the
 * catching height by hand.
 */
#include "minigames/Journey.h"
#include "minigames/blocky/Blocky.h"

namespace zib {
namespace {

// The bot gives up on items at or below this height, and the catch test puts its item exactly
// here.
constexpr float rim = -270;

// Keeps a finger under the lowest item that it wants and that can still be caught.
std::function<void(Game&)> Chasing(const std::function<bool(const Prize&)>& wants) {
  // Captured by value, because the returned function outlives the argument. With nothing to chase,
  // the tap goes to x 0.
  return [wants](Game& game) {
    Vec2 lowest{0, Display::greatestHeight};
    for (const Handle<BlockyScore>& item : game.Find<Blocky>().retry) {
      const Vec2 at = item->GetObject().position;
      if (wants(item->prize) && at.y > rim && at.y < lowest.y) lowest = at;
    }
    game.Tap(game.GetEngine().display.ToPixel({lowest.x, 0}));
  };
}

bool IsBad(const Prize& prize) { return prize.IsBad(); }

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the copied std::function.
TEST(Blocky, ABotPlaysItThrough) {
  ExpectWholeJourney(
      {.game = "Blocky", .playWell = Chasing(std::not_fn(IsBad)), .playBadly = Chasing(IsBad), .points = 10});
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

TEST(Blocky, TheBasketFollowsTheFingerButStaysOnScreenAndStillInAPause) {
  Game game;
  game.Load("Game_Blocky").Wait(0.5).Press({360, 900}).Slide({150, 900}, 0.3).Wait(0.5);
  EXPECT_NEAR(game.Locate("blocky.basket").x, 150, 2);
  EXPECT_FALSE(game.Shows("game.hint"));
  // The finger ends at 719 but the basket stops near 640, held back by the edge of the screen.
  game.Slide({719, 900}, 0.3).Release().Wait(0.5);
  EXPECT_NEAR(game.Locate("blocky.basket").x, 640, 2);
  game.Tap("game.pause").Wait(0.5).Tap("pause.resume").Wait(0.5);
  EXPECT_NEAR(game.Locate("blocky.basket").x, 640, 2);
}

TEST(Blocky, ACatchPaysWhatItsItemIsWorthWhileTimeIsLeft) {
  struct Case {
    std::string item, note;
    int points, coins, seconds;
    // Zero in the last row, where a timer must pay nothing and show no note.
    int timeLeft = 20;
  };
  for (const Case& row : {Case{"cherry", "+ 1", 1, 0, 0},
                          {"pet", "+ 2", 2, 0, 0},
                          {"diamond", "+ 1", 0, 1, 0},
                          {"timer", "+ 1s", 0, 0, 1},
                          {"poo", "- 10s", 0, 0, -10},
                          {"timer", "", 0, 0, 0, 0}}) {
    SCOPED_TRACE(row.item + row.note);
    Game game;
    Countdown& countdown = game.Load("Game_Blocky").Wait(2.2).Find<Countdown>();
    // Adds the difference, so the count becomes timeLeft whatever has run off: at 28, adding 20 -
    // 28 gives 20.
    countdown.Add(row.timeLeft - countdown.Count());
    Object& item = *game.GetEngine().CurrentScene().Root().Find("Sprite - " + row.item);
    item.position = {0, rim};
    game.Wait(0.2);

    const LoaderGame& frame = game.Find<LoaderGame>();
    EXPECT_EQ(std::tuple(frame.CurrentScore(), frame.CurrentCoins(), countdown.Count() - row.timeLeft),
              std::tuple(row.points, row.coins, row.seconds));
    EXPECT_EQ(game.Shows("game.note") ? game.TextOf("game.note") : "", row.note);
    EXPECT_EQ(item.position.y > 0, row.timeLeft > 0) << "only a caught item comes back at once";
  }
}

}  // namespace
}  // namespace zib
