/*
 * Taps the items that come out of the pipes and checks their pay, their number and how often each
 * kind is drawn. Items are found among the screen's controls by names that start with "tap." and
 * the kind. The tests that need certain conditions arrange them first: one stops the countdown,
 * another changes the tuning in a copy of the assets before the game starts.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "minigames/Journey.h"
#include "minigames/parts/Countdown.h"
#include "minigames/tap/TapRules.h"
#include "support/EditedAssets.h"

namespace zib {
namespace {

// Taps whatever is out of a pipe, if it is one of those kinds.
std::function<void(Game&)> Tapping(const std::vector<std::string>& kinds) {
  // The kinds are captured by value, because the returned function outlives the list it was made
  // from.
  return [kinds](Game& game) {
    game.Wait(0.2);
    for (const Playtest::Control& control : game.Controls()) {
      for (const std::string& kind : kinds) {
        if (control.name.starts_with("tap." + kind)) game.Tap(control.box.Center());
      }
    }
  };
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the copied std::function.
TEST(Tap, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Tap",
                      .playWell = Tapping({"pet", "diamond", "bonus"}),
                      .playBadly = Tapping({"malus"}),
                      .points = 20});
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

TEST(Tap, EachItemPaysWhatItIsWorthAndTheFirstTapSendsTheHandAway) {
  struct Row {
    std::string kind, note;
    int points, coins, seconds;
  };
  for (const Row& row : {Row{"bonus", "+2", 0, 0, 2},
                         {"malus", "-10", 0, 0, -10},
                         {"diamond", "+1", 1, 1, 0},
                         {"pet", "+2", 2, 0, 0}}) {
    SCOPED_TRACE(row.kind);
    // A new game for each kind, so that every tap here is the first one and starts from a full
    // count and no points.
    Game game;
    Countdown& countdown = game.Load("Game_Tap").Find<Countdown>();
    // The count stands still, so that only the item changes it.
    countdown.End();
    std::string item;
    ASSERT_TRUE(WaitUntil(game, [&] {
      for (const Playtest::Control& control : game.Controls()) {
        if (control.name.starts_with("tap." + row.kind)) item = control.name;
      }
      return !item.empty();
    }));
    game.Tap(item);

    const LoaderGame& frame = game.Find<LoaderGame>();
    EXPECT_EQ(
        std::tuple(frame.CurrentScore(), frame.CurrentCoins(), countdown.Count() - Countdown::fullCount),
        std::tuple(row.points, row.coins, row.seconds));
    EXPECT_EQ(game.TextOf("game.note"), row.note);
    EXPECT_FALSE(game.CanReach(item)) << "it sinks back at once";
    game.Wait(5);
    EXPECT_FALSE(game.Shows("game.hint")) << "the hand is gone for good";
  }
}

TEST(Tap, APopUpIsSkippedWhileEveryPipeIsBusy) {
  auto tuning = nlohmann::json::parse(std::ifstream(Window::AssetFolder() / "data/games/Tap.json"));
  // With a minute on show, no item goes back by itself during the test, and the pipes fill up.
  tuning["showTime"] = 60;
  // Declared before the game and so destroyed after it, which keeps the edited folder there as
  // long as the game may read from it.
  const EditedAssets assets({{"data/games/Tap.json", tuning.dump()}});
  Game game({}, {.assets = assets.Path()});
  const auto items = [&game] {
    std::vector<Playtest::Control> controls = game.Controls();
    std::erase_if(controls, [](const auto& control) { return !control.name.starts_with("tap."); });
    return controls;
  };
  game.Load("Game_Tap").Wait(12);
  // After 12 seconds all nine pipes are taken. A tap frees one, and within 0.6 seconds it is
  // filled again.
  ASSERT_EQ(items().size(), 9);
  game.Tap(items().front().name);
  EXPECT_EQ(items().size(), 8);
  game.Wait(0.6);
  EXPECT_EQ(items().size(), 9);
}

TEST(Tap, ItemsComeAsOftenAsTheyShould) {
  constexpr int draws = 20000;
  Random random(1);
  std::map<TapItem, double> shares;
  for (int i = 0; i < draws; ++i) shares[DrawTapItem(random)] += 1.0 / draws;
  for (auto [item, share] : {std::pair{TapItem::Bonus, 0.25},
                             {TapItem::Diamond, 0.05},
                             {TapItem::Pet, 0.25},
                             {TapItem::Malus, 0.45}})
    EXPECT_NEAR(shares[item], share, 0.01);
}

}  // namespace
}  // namespace zib
