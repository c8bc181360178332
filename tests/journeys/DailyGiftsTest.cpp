/*
 * Plays the game through simulated time and taps, then checks which gift panels come up and what
 * the player ends up owning. Most gift tests work out the expected coins and diamonds from the
 * game's own gift table before time moves on, and compare them with the saved values at the end.
 * The later tests make several panels due at once and check that they come singly, and that a
 * level-up holds back behind a mission's reward.
 */
#include <fmt/core.h>

#include "pet/levels/LevelManager.h"
#include "rewards/daily/BonusManager.h"
#include "rewards/missions/MissionsManager.h"
#include "support/Game.h"

namespace zib {
namespace {

constexpr double day = 24 * 3600;
constexpr double videoTime = 6;

std::pair<int, int> Wealth(Game& game) { return {game.Int("Coins"), game.Int("Diamonds")}; }

// Each listed index adds twice its table amounts to what the player owns now, and a repeated index
// adds them again: {1, 1} expects four times the coins of gift 1. Call it before the gifts are
// paid, or they are counted twice.
std::pair<int, int> WealthAfter(Game& game, std::initializer_list<std::size_t> days) {
  auto [coins, diamonds] = Wealth(game);
  for (const std::size_t index : days) {
    const DailyGift& gift = game.Find<BonusManager>().gifts.at(index);
    coins += 2 * gift.coins;
    diamonds += 2 * gift.diamonds;
  }
  return {coins, diamonds};
}

TEST(DailyGifts, NineNewDaysPayNineGiftsAndTheSeventhAddsASkin) {
  Game game({{"Bonus", 0}, {"Character_Custom_Skins2", 1}});
  for (std::size_t index = 0; index < 9; ++index) {
    SCOPED_TRACE(index);
    const auto expected = WealthAfter(game, {index});
    (index % 2 == 0 ? game.Relaunch(day) : game.Background(day)).Wait(3);
    // At index 3, day3 must be checked and day4 not yet; at index 0 neither day0 nor day1 is.
    EXPECT_EQ(game.Shows(fmt::format("daily.day{}.check", index)), index > 0);
    EXPECT_FALSE(game.Shows(fmt::format("daily.day{}.check", index + 1)));
    EXPECT_EQ(game.CanReach("daily.video"), index != 6);
    // An assertion that ends the test, since the taps on the seventh day's panel make no sense
    // without it.
    ASSERT_EQ(game.Tap("daily.close").Wait(1).Shows("day7"), index == 6);
    if (index == 6) game.Tap("day7.take").Wait(1).Tap("dressing.back");
    // A minute away on the same day must not open the calendar again.
    EXPECT_FALSE(game.Background(60).Wait(3).Shows("daily"));
    EXPECT_EQ(Wealth(game), expected);
  }
  EXPECT_EQ(game.Int("Character_Custom_Skins3"), 1);
  EXPECT_EQ(game.Int("Character_Custom_SkinsInit"), 3);
  EXPECT_FALSE(game.Relaunch(day).Wait(3).Shows("daily"));
}

TEST(DailyGifts, MoreThanThreeDaysAwayBringTheLastDaysBack) {
  Game game;
  // One second short of three days opens nothing; the first relaunch below is one second past
  // them.
  EXPECT_FALSE(game.Background(3 * day - 1).Wait(3).Shows("daily"));
  const auto expected = WealthAfter(game, {7, 7, 8});
  for (const double away : {3 * day + 1, day, day}) game.Relaunch(away).Wait(3).Tap("daily.ok");
  EXPECT_FALSE(game.Relaunch(day).Wait(3).Shows("daily"));
  EXPECT_EQ(Wealth(game), expected);
}

TEST(DailyGifts, TheVideoPaysTheOpenedDayAgainEvenAfterTheBackground) {
  for (const std::size_t index : {1, 8}) {
    Game game({{"Bonus", static_cast<int>(index)}});
    const auto expected = WealthAfter(game, {index, index});
    game.Relaunch(day).Wait(1).Background(60).Wait(3).Background(60).Tap("daily.video").Wait(videoTime);
    EXPECT_EQ(Wealth(game), expected);
    EXPECT_FALSE(game.Shows("daily.video"));
  }
}

TEST(DailyGifts, AGiftThatHadNotOpenedYetIsKeptEvenUntilTheNextOne) {
  Game game({{"Bonus", 1}});
  const auto expected = WealthAfter(game, {1, 2});
  game.outside.hasVideos = false;
  // One second is too short for the gift to open, so two days' gifts are pending at the last
  // relaunch and are then closed one after the other.
  game.Relaunch(day).Wait(1).Relaunch(day).Wait(1).Relaunch(0).Wait(3);
  EXPECT_FALSE(game.Shows("daily.video"));
  EXPECT_FALSE(game.Tap("daily.ok").Wait(1).Tap("daily.ok").Wait(3).Shows("daily"));
  EXPECT_EQ(Wealth(game), expected);
}

TEST(DailyGifts, TheSkinWaitsForAPlayerWhoLeftAtTheCalendar) {
  Game game({{"Bonus", 6}});
  EXPECT_TRUE(game.Relaunch(day).Wait(3).Shows("daily"));
  game.Relaunch(0).Wait(3).Background(60).Wait(3).Tap("day7.take").Wait(1).Tap("dressing.back");
  EXPECT_FALSE(game.Wait(1).Shows("day7"));
  EXPECT_FALSE(game.Relaunch(0).Wait(3).Shows("day7"));
  EXPECT_EQ(game.Int("Character_Custom_Skins2"), 1);
}

TEST(DiamondGift, AboutEveryFourthReturnOffersItUnlessTheCakeWaits) {
  for (const int waiting : {0, 2}) {
    Game game({{"Level_Diamonds_Bonus", waiting}});
    int offers = 0;
    for (int visit = 0; visit < 60; ++visit) {
      if (!game.Background(5).Wait(2.6).Shows("gift")) continue;
      // The first offer is taken with its video and the later ones closed, so diamonds rise once,
      // from 5 to 7.
      EXPECT_FALSE(game.Tap(++offers == 1 ? "gift.video" : "gift.close").Wait(videoTime).Shows("gift"));
    }
    // Chance decides the count, so 7 to 23 offers in 60 visits pass; with a cake waiting not one
    // may come.
    EXPECT_NEAR(offers, waiting ? 0 : 15, waiting ? 0 : 8);
    EXPECT_EQ(game.Int("Diamonds"), waiting ? 5 : 7);
  }
}

// Plays on, and closes each panel as it comes; answers them in that order.
std::vector<std::string> CloseEverything(Game& game) {
  std::vector<std::string> closed;
  for (int second = 0; second < 30; ++second) {
    std::vector<std::string> shown;
    game.Wait(1);
    for (const char* panel : {"new", "promo", "daily", "missionDone", "bonus", "rating"}) {
      if (game.Shows(panel)) shown.emplace_back(panel);
    }
    // A quiet second doesn't end the loop, because another panel may still follow.
    if (shown.empty()) continue;
    EXPECT_THAT(shown, testing::SizeIs(1));
    closed.push_back(shown.front());
    game.Wait(1).Tap(shown.front() + ".close");
  }
  return closed;
}

TEST(Panels, ThoseThatFallDueTogetherComeOneAfterAnother) {
  Game game({{"IsCoppa", 2}, {"Level", 5}, {"Bonus", 0}, {"feeder", 100}});
  game.Wait(2).Prefs().SetInt("IsPromo", 0);
  game.Prefs().SetFloat("Version", 1);
  game.Background(day).Find<MissionsManager>().Feed();
  // Passes just what the bar lacks to the end of level 5.
  game.Find<LevelManager>().BarLevel(game.Find<LevelManager>().table.End(5) - game.Int("BarLevel"));
  EXPECT_THAT(CloseEverything(game),
              testing::UnorderedElementsAre("new", "promo", "daily", "missionDone", "bonus", "rating"));
  EXPECT_EQ(game.Int("Level"), 6);
}

TEST(Panels, ALevelUpWaitsUntilTheMissionsRewardHasBeenSeen) {
  Game game({{"Level", 2}, {"feeder", 100}});
  // Read from a running game first, because the relaunch needs the number for its save: 12 points
  // short of the end of level 2.
  const int almost = game.Find<LevelManager>().table.End(2) - 12;
  game.Relaunch(0, {{"BarLevel", almost}}).Wait(3).Find<MissionsManager>().Feed();
  game.Wait(2).Tap("missionDone.show").Wait(8).Tap("item.buy");
  EXPECT_EQ(game.Int("Level"), 2);
  EXPECT_EQ(game.Tap("dressing.back").Wait(8).Int("Level"), 3);
}

}  // namespace
}  // namespace zib
