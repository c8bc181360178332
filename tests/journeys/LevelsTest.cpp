/*
 * Follows a level-up from the points that cause it to the gift that may come after it. Points come
 * from a saved bar, from stroking or from Earn(). Once they reach the end of a level the bar
 * fills, a growth ceremony may play, the bonus panel opens, and closing it leads through the level
 * menu back to the room. Most tests relaunch the fixture's one game with a level-up already due
 * and then wait by the constants below, so these must stay longer than the animations.
 */
#include <fmt/core.h>

#include <climits>
#include <set>

#include "pet/food/Market.h"
#include "pet/levels/LevelManager.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::Contains;

// The bar runs full in under 2 s; the bonus panel follows 6 s later, or 10.5 s after a ceremony.
constexpr double barTime = 2;
// Both end half a second after the panel is due: 2 + 6.5 = 8.5 s against 8 s, and with a ceremony
// 2 + 11 = 13 s against 12.5 s.
constexpr double levelUpTime = barTime + 6.5;
constexpr double ceremonyTime = barTime + 11;

class Levels : public testing::Test {
 protected:
  const LevelTable& Table() { return game.Find<LevelManager>().table; }
  // Hands points straight to the level manager, so a test need not perform the action that would
  // earn them.
  void Earn(int points) { game.Find<LevelManager>().BarLevel(points); }

  void LaunchAt(int level, int points, Game::Keys keys = {}) {
    // insert() keeps a key that is already there, so a Level or BarLevel passed by the caller wins
    // over the arguments.
    keys.insert({{"Level", level}, {"BarLevel", points}});
    game.Relaunch(0, keys);
  }
  // Starts one level lower with its points complete, so the level-up is due at launch. For level 5
  // that is Level 4 with BarLevel at Table().End(4).
  void LaunchAboutToReach(int level, const Game::Keys& keys = {}) {
    LaunchAt(level - 1, Table().End(level - 1), keys);
  }
  // Needs the bonus panel to be open. Its OK button leads to the level menu, which has to be
  // closed too before the room can be reached.
  void GoBackToTheRoom() {
    game.Tap("bonus.ok").Wait(0.5).Tap("levels.back").Wait(0.5);
    EXPECT_TRUE(game.CanReach("room.kitchen"));
  }

  Game game;
};

TEST_F(Levels, StrokingLevelsUpUnderAFingerThatIsStillDown) {
  // Fifteen points short, so it is the stroking itself that completes the level while the finger
  // is down.
  LaunchAt(1, Table().End(1) - 15, {{"Character_BarJoy", 0.1f}});
  game.Wait(1).Press("pet.hip").Slide("pet.head", 0.3).Wait(barTime + 1.5);
  EXPECT_EQ(game.TextOf("levelUp.level"), "2");
  EXPECT_THAT(game.Controls(), testing::IsEmpty());
  // Read with the finger still down; six more seconds of holding must add nothing.
  const int points = game.Int("BarLevel");

  game.Wait(6).Release();
  EXPECT_EQ(game.Int("BarLevel"), points) << "the stroking went on";
  EXPECT_EQ(game.Int("Level"), 2);
  EXPECT_EQ(game.Int("Coins"), 200 + 2 * 31);
  EXPECT_EQ(game.Int("Stickers_Won"), 5);
  EXPECT_EQ(game.TextOf("bonus.title"), "Level 2");
  EXPECT_EQ(game.TextOf("bonus.amount"), "+60");
  EXPECT_THAT(game.Events("analytics"), Contains("Level2_Complete"));
  GoBackToTheRoom();
  EXPECT_FALSE(game.Shows("gift.open"));
}

TEST_F(Levels, TheConfettiOfALevelUpFliesAroundItsPanelAndCoversNothingOnIt) {
  LaunchAboutToReach(2);
  while (!game.Shows("bonus.ok")) game.Wait(0.05);
  // Once the panel and its first entry have landed, and while the burst is in the air: the word on the entry.
  game.Wait(0.4);
  // A small box around the word, where a piece of confetti drawn on top would change the pixels.
  const Rect patch = Rect::Around(game.Locate("bonus.stickers.text"), Vec2{60, 24});
  const auto look = [&] {
    const std::vector<std::uint8_t> pixels = game.Pixels();
    std::vector<std::uint8_t> shown;
    for (int y = RoundToInt(patch.min.y); y < RoundToInt(patch.max.y); ++y) {
      // Pixels are four bytes each in rows of 720, so the point x = 10, y = 1 starts at byte 4 *
      // 730 = 2920.
      const auto row = pixels.begin() + 4 * (y * 720 + RoundToInt(patch.min.x));
      shown.insert(shown.end(), row, row + 4 * RoundToInt(patch.Size().x));
    }
    return shown;
  };
  std::vector<std::vector<std::uint8_t>> during;
  for (int frame = 0; frame < 8; ++frame) {
    game.Wait(0.1);
    during.push_back(look());
  }
  game.Wait(3);
  // look() now gives the panel after the burst, and each of the eight earlier samples must equal
  // it byte for byte.
  for (const std::vector<std::uint8_t>& shown : during) EXPECT_EQ(shown, look());
}

TEST_F(Levels, EveryEntryIsAsWideAsAnyOtherAndALevelsLockSitsOnItsPrize) {
  // A set keeps equal widths once, so a size of 1 at the end means that all entries of both panels
  // match.
  std::set<float> widths;
  for (const int level : {2, 3}) {
    game.Wait(1).Tap("top.level").Wait(1).Tap(fmt::format("levels.tile{}", level)).Wait(1);
    int entries = 0;
    for (const Playtest::Control& control : game.Controls()) {
      const std::string_view name = control.name;
      // What remains after leaving out the two buttons are the entries: two for level 2 and four
      // for level 3.
      if (!name.starts_with("bonus.") || name == "bonus.close" || name == "bonus.ok") continue;
      widths.insert(control.box.Size().x);
      ++entries;
    }
    EXPECT_EQ(entries, level == 2 ? 2 : 4);
    EXPECT_LT(Length(game.Locate("bonus.locked") - game.Locate("bonus.coin")), 110);
    game.Tap("bonus.close").Wait(1).Tap("levels.back");
  }
  EXPECT_EQ(widths.size(), 1);
}

TEST_F(Levels, TheBoostsShareIsRoundedHalfToEven) {
  // The share is 50 percent of the points: 3 gives 1.5, rounded to 2; 5 gives 2.5, also rounded to
  // 2; 7 gives 3.5, rounded to 4. Rounding half up would turn the 7 in the second pair into 8.
  for (auto [points, gained] : {std::pair{3, 5}, {5, 7}, {7, 11}}) {
    LaunchAt(1, 100, {{"Level_Boost", 50.f}});
    Earn(points);
    EXPECT_EQ(game.Int("BarLevel"), 100 + gained);
  }
}

TEST_F(Levels, ThePetGrowsAtEveryFifthLevelUpTo40UnlessItIsInAPotionForm) {
  // Level, then the growth stage before and after. Level 45 is past the last growth, 10 and 11 are
  // the potion forms, and level 6 is not a fifth level.
  for (auto [level, before, after] :
       {std::tuple{5, 1, 2}, {20, 4, 5}, {40, 8, 9}, {45, 9, 9}, {10, 10, 10}, {10, 11, 11}, {6, 2, 2}}) {
    SCOPED_TRACE(level);
    LaunchAboutToReach(level, {{"Character_Grow", before}});
    // Seven seconds in, the ceremony is on screen; six more make 13 s, when the bonus panel is
    // open as well.
    game.Wait(barTime + 5);
    EXPECT_EQ(game.Shows("grown.stage"), after != before);
    game.Wait(6);
    EXPECT_EQ(game.Int("Character_Grow"), after);
    EXPECT_EQ(game.Shows("bonus.growth"), after != before);
    GoBackToTheRoom();
    EXPECT_TRUE(game.CanReach("pet.head"));
  }
}

TEST_F(Levels, ASleepingPetAttendsItsCeremonyAndThenSleepsOn) {
  // Level 5 brings a ceremony, for which the awake pet takes the place of the sleeping one.
  LaunchAboutToReach(5, {{"Character_IsSleeping", 1}});
  game.Wait(barTime + 1);
  EXPECT_TRUE(game.Shows("pet"));
  EXPECT_FALSE(game.Shows("pet.asleep"));
  game.Wait(10);
  GoBackToTheRoom();
  EXPECT_FALSE(game.Shows("pet"));
  EXPECT_TRUE(game.CanReach("pet.asleep"));
}

TEST_F(Levels, TheGiftKeepsItsDiamondsUntilItIsOpenedAndPaysOnce) {
  // The 5 diamonds already waiting join the 10 of this level, so the gift shows 15. It must
  // survive a relaunch while unopened.
  LaunchAboutToReach(10, {{"Level_Diamonds_Bonus", 5}});
  game.Wait(ceremonyTime);
  EXPECT_EQ(game.TextOf("bonus.amount"), "+10");
  GoBackToTheRoom();
  EXPECT_TRUE(game.CanReach("gift.open"));
  game.Relaunch(0).Wait(1);
  EXPECT_EQ(game.TextOf("gift.diamonds"), "+15");
  // The place is remembered because the second tap has to land there even when the gift is gone.
  const Vec2 gift = game.Locate("gift.open");
  game.Tap(gift).Tap(gift).Relaunch(0).Wait(1);
  EXPECT_EQ(game.Int("Diamonds"), 5 + 2 * 15);
  EXPECT_FALSE(game.Shows("gift.open"));
}

TEST_F(Levels, WithoutACeremonyTheGiftComesWithTheNextHomeScene) {
  // Level 45 lies beyond the last growth at 40, so the shorter wait is enough.
  LaunchAboutToReach(45);
  game.Wait(levelUpTime);
  GoBackToTheRoom();
  EXPECT_FALSE(game.Shows("gift.open"));
  EXPECT_EQ(game.Load("_Main").Wait(1).TextOf("gift.diamonds"), "+45");
}

TEST_F(Levels, TheMenuIsBrowsedAndOpensALockedLevelsPanel) {
  LaunchAt(6, Table().Start(6), {{"Character_Grow", 2}, {"Level_Boost", 2.5f}});
  game.Wait(1).Tap("top.level").Wait(1);
  EXPECT_EQ(game.TextOf("levels.stage"), "Tiny tot");
  EXPECT_EQ(game.TextOf("levels.boost"), "2.5");
  EXPECT_EQ(game.Tap("levels.help").Wait(0.5).TextOf("boost.amount"), "+2.5%");
  game.Tap("boost.ok");
  EXPECT_FALSE(game.CanReach("levels.tile12"));

  // Tile 12 is out of reach until the list is dragged. The finger rests for 0.3 s before it lifts,
  // so the drag does not end in a fling.
  game.Press({360, 200}).Slide({360, 1100}, 1).Wait(0.3).Release().Wait(1).Tap("levels.tile12").Wait(1);
  EXPECT_EQ(game.TextOf("bonus.title"), "Level 12");
  EXPECT_EQ(game.TextOf("bonus.amount"), "+110");
  EXPECT_TRUE(game.Shows("bonus.locked"));
  EXPECT_TRUE(game.Shows("bonus.coin"));
  EXPECT_FALSE(game.Shows("bonus.video"));

  game.Tap("bonus.close").Wait(1).Tap("top.level").Wait(1).Tap("levels.tile6").Wait(1);
  EXPECT_FALSE(game.Shows("bonus.locked"));
  GoBackToTheRoom();
  // Panels opened from the menu only show their prizes; looking at them pays nothing.
  EXPECT_EQ(game.Int("Coins"), 200);
}

TEST_F(Levels, TheVideoBonusIsOfferedUntilItIsPaidAndOnlyWithAVideoReady) {
  LaunchAboutToReach(2);
  game.Wait(levelUpTime + 1);
  const int coins = game.Int("Coins");
  // A skipped video pays nothing and leaves the offer standing, which the double tap below relies
  // on.
  game.Tap("bonus.video").Wait(1).Tap("video.skip").Wait(1);
  EXPECT_EQ(game.Int("Coins"), coins);
  const Vec2 offer = game.Locate("bonus.video");
  game.Tap(offer).Tap(offer).Wait(10);
  EXPECT_FALSE(game.Shows("noVideo")) << "a double tap asked twice";
  EXPECT_EQ(game.Int("Coins"), coins + 2 * 60);
  EXPECT_FALSE(game.Shows("bonus.video"));
  GoBackToTheRoom();

  game.outside.hasVideos = false;
  LaunchAboutToReach(3);
  game.Wait(levelUpTime);
  EXPECT_TRUE(game.Shows("bonus"));
  EXPECT_FALSE(game.Shows("bonus.video"));
}

TEST_F(Levels, ALevelUpsPanelLeadsToItsStallAndTheNextLevelUpClosesTheMarket) {
  // Held by value, because the launch that follows starts the game anew.
  const Stall stall = game.Find<Market>().Stalls()[2];
  LaunchAboutToReach(stall.levelRequired);
  game.Wait(levelUpTime + 1).Tap("bonus.market" + stall.name).Wait(1);
  EXPECT_TRUE(game.CanReach("market." + stall.items.back().key));

  // The width of one whole level, so the next level-up falls due while the market is open.
  Earn(Table().End(stall.levelRequired) - Table().Start(stall.levelRequired));
  game.Wait(barTime + 0.5);
  EXPECT_FALSE(game.Shows("market"));
  game.Wait(ceremonyTime);
  GoBackToTheRoom();
}

TEST_F(Levels, ALevelUpDueAtLaunchLandsWhereThePointsBelongAndHoldsThePromotionBack) {
  // The points already belong to level 4, so the level must jump from 1 to 4 in one go. There is
  // no wait before the next two checks: the controls have to be blocked from the start.
  LaunchAt(1, Table().Start(4) + 1, {{"IsPromo", 0}, {"Tuto", 0}});
  EXPECT_THAT(game.Controls(), testing::IsEmpty());
  EXPECT_FALSE(game.Shows("promo"));
  game.Wait(levelUpTime);
  EXPECT_EQ(game.Int("Level"), 4);
  GoBackToTheRoom();
}

TEST_F(Levels, PointsOfAnOlderVersionAreWorthOneLevelUp) {
  // A save without LevelProgress counts as an older one. Its points, however many, lift level 7
  // only to 8, and the bar is set to where level 8 starts.
  LaunchAt(7, 999999, {{"LevelProgress", std::nullopt}});
  game.Wait(levelUpTime);
  EXPECT_EQ(game.Int("Level"), 8);
  EXPECT_EQ(game.Int("BarLevel"), Table().Start(8));
}

TEST_F(Levels, PointsEarnedDuringALevelUpWaitUntilItsPanelIsClosed) {
  LaunchAboutToReach(2);
  game.Wait(barTime + 1);
  Earn(Table().End(2) - Table().Start(2));
  // Long enough for a second level-up to have shown itself if it did not wait for the panel.
  game.Wait(20);
  EXPECT_EQ(game.TextOf("bonus.title"), "Level 2");
  // The second level-up starts when the panel closes, so its full time counts from here.
  game.Tap("bonus.ok").Wait(levelUpTime);
  EXPECT_EQ(game.TextOf("bonus.title"), "Level 3");
  EXPECT_EQ(game.Int("Stickers_Won"), 10);
  GoBackToTheRoom();
}

TEST_F(Levels, AnInterruptedCeremonyPaysExactlyOnce) {
  const std::function<void()> interruptions[] = {[&] { game.Relaunch(0); }, [&] { game.Background(60); },
                                                 [&] { game.Load(game.GetEngine().CurrentScene().Name()); }};
  for (const auto& interrupt : interruptions) {
    // The moments fall while the bar fills, during the ceremony, and at 10.5 s, shortly before the
    // panel is due at 12.5 s.
    for (const double moment : {1.0, barTime + 5, barTime + 8.5}) {
      SCOPED_TRACE(moment);
      // Zeros make the totals below the exact payment; a reward paid twice would show 160 coins or
      // 10 stickers.
      LaunchAboutToReach(
          5, {{"Character_Grow", 1}, {"Coins", 0}, {"Stickers_Won", 0}, {"Level_Diamonds_Bonus", 0}});
      game.Wait(moment);
      interrupt();
      game.Wait(ceremonyTime);
      EXPECT_EQ(std::tuple(game.Int("Level"), game.Int("Character_Grow"), game.Int("Coins"),
                           game.Int("Stickers_Won"), game.Int("Level_Diamonds_Bonus")),
                std::tuple(5, 2, 80, 5, 5));
      // Whether the panel still opens depends on when the interruption came, so it is closed only
      // if it is there.
      if (game.Shows("bonus")) GoBackToTheRoom();
      EXPECT_TRUE(game.CanReach("gift.open"));
    }
  }
}

TEST_F(Levels, LevelsGoOnPast100OnTheLastSpan) {
  LaunchAboutToReach(100);
  for (int level = 100; level <= 102; ++level) {
    game.Wait(levelUpTime);
    EXPECT_EQ(game.TextOf("bonus.title"), "Level " + std::to_string(level));
    // Past 100 the bar returns to the start of the last span each time, so the same number of
    // points earns every further level.
    EXPECT_EQ(game.Int("BarLevel"), Table().Start(100));
    GoBackToTheRoom();
    if (level < 102) Earn(Table().End(100) - Table().Start(100));
  }
  game.Tap("top.level").Wait(1).Tap("levels.tile101").Wait(1);
  EXPECT_EQ(game.TextOf("bonus.title"), "Level 100");
}

TEST_F(Levels, AbsurdSavedValuesNeverLockThePlayerOut) {
  // Saved level, saved points and the level to end on. A level below 1 counts as 1, too many
  // points are worth one level, and INT_MAX has no next level to go to.
  for (auto [level, points, reached] : {std::tuple{30, 0, 30},
                                        {1, INT_MIN, 1},
                                        {0, 101, 1},
                                        {INT_MIN, 101, 1},
                                        {1, INT_MAX, 2},
                                        {INT_MAX, 0, INT_MAX},
                                        {INT_MAX, INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", points " << points);
    LaunchAt(level, points, {{"Level_Diamonds_Bonus", -9}});
    // Adds to points that may already be INT_MAX, where a plain sum would overflow.
    Earn(1);
    game.Wait(levelUpTime);
    if (game.Shows("bonus")) GoBackToTheRoom();
    EXPECT_EQ(game.TextOf("top.levelNumber"), std::to_string(reached));
    EXPECT_FALSE(game.Shows("gift.open"));
    game.Tap("top.level").Wait(1).Tap("levels.back");
  }
}

TEST_F(Levels, ALevelUpWaitsForTheEndOfTheTutorial) {
  // A reference into the running shell, so assigning to it switches the tutorial on and off; a
  // relaunch in between could leave it dangling.
  bool& isTutoEnable = game.GetApp().GetShell().isTutoEnable;
  isTutoEnable = true;
  Earn(Table().End(1) - Table().Start(1));
  game.Wait(levelUpTime);
  EXPECT_EQ(game.Int("Level"), 1);
  EXPECT_TRUE(game.CanReach("room.kitchen"));
  // No points are added after this, so the level-up that follows must be the one that was held
  // back.
  isTutoEnable = false;
  game.Wait(levelUpTime);
  EXPECT_EQ(game.Int("Level"), 2);
}

}  // namespace
}  // namespace zib
