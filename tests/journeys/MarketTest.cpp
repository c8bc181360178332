/*
 * Shops in the market by way of its buttons and, where the buttons refuse, by calling Buy()
 * directly, so that the screen and the rule behind it are both checked. A Shopper starts in the
 * market, and Enter() leads back there after a relaunch or a scene load. Coins pay for food,
 * diamonds for potions, and some items cost a video. Points for shopping are held until the market
 * is closed and the pet is awake, which is why tests read them after the back button.
 */
#include "engine/core/FatalError.h"
#include "pet/RoomNavigator.h"
#include "pet/food/Market.h"
#include "support/Game.h"

namespace zib {
namespace {

// Long enough for a video to play to its end and pay.
constexpr double videoTime = 5.5;

class Shopper : public Game {
 public:
  explicit Shopper(const Keys& keys = {}) : Game(keys) { Enter(); }

  Playtest& Enter() { return Wait(1).Tap("room.kitchen").Tap("kitchen.market"); }
  // By position, so that whatever covers the item takes the tap.
  Playtest& TapAt(const std::string& key) { return Tap(Locate("market." + key)); }
  const Stall& Shown() { return Find<Market>().ShownStall(); }
  int Points() { return GetApp().GetPetState().level.levelProgress; }
};

TEST(Shopping, ANewPlayerBuysFoodAndFeedsIt) {
  Shopper game;
  // Read from the stall, so a change of prices in the data does not break the test.
  const int price = game.Shown().items[2].price;
  const int points = game.Points();
  game.Tap("market.Fruit3").Tap("market.Fruit3");
  EXPECT_EQ(game.Int("Coins"), 200 - 2 * price);
  EXPECT_EQ(game.TextOf("market.Fruit3.stock"), "2");
  EXPECT_EQ(game.Int("buyer"), 2);
  // The two purchases earn a point each, but these are added only on leaving the market.
  EXPECT_EQ(game.Points(), points);
  game.Tap("market.back").Wait(0.5);
  EXPECT_EQ(game.Points(), points + 2);
  game.Drag("food.item", "pet.mouth");
  EXPECT_EQ(game.Int("Fruit3"), 1);
}

TEST(Shopping, EveryItemOfEveryStallIsSoldAtThePriceThatItShows) {
  Shopper game({{"Level", 30}, {"Coins", 5000}, {"Diamonds", 500}});
  int sold = 0;
  // Goes round the stalls until the title is Fruit again, which needs the round to start there.
  do {
    for (const FoodItem& item : game.Shown().items) {
      if (item.payment == Payment::Video) continue;
      const char* balance = item.potion ? "Diamonds" : "Coins";
      // Taken from the label on screen, so an item that charges anything other than it shows is
      // caught.
      const int left = game.Int(balance) - std::stoi(game.TextOf("market." + item.key + ".price"));
      const int stock = game.Int(item.key);
      game.Tap("market." + item.key);
      EXPECT_EQ(game.Int(balance), left) << item.key;
      EXPECT_EQ(game.Int(item.key), stock + 1) << item.key;
      ++sold;
    }
  } while (game.Tap("market.next").TextOf("market.title") != "Fruit");
  // Seven stalls with four items paid in coins and one with five potions make 33; a skipped stall
  // would show here.
  EXPECT_EQ(sold, 7 * 4 + 5);
}

TEST(Shopping, WhatTheBalanceDoesNotCoverIsMarkedAndRefused) {
  Shopper game({{"Level", 30}});
  // A copy made before the relaunch, which needs the price to leave exactly enough coins for one
  // Fruit3.
  const std::vector<FoodItem> fruit = game.Shown().items;
  game.Relaunch(0, {{"Coins", fruit[2].price}, {"Diamonds", 2}});
  game.Enter();
  EXPECT_TRUE(game.Shows("market.Fruit5.notEnough"));
  EXPECT_FALSE(game.Shows("market.Fruit3.notEnough"));
  game.TapAt("Fruit5").Tap("market.Fruit3");
  EXPECT_TRUE(game.Shows("market.Fruit4.notEnough"));
  // Fruit1 is paid with a video, so an empty purse must not cover it.
  EXPECT_TRUE(game.CanReach("market.Fruit1"));
  // Goes past the cover on the screen: Buy() itself has to refuse what the balance does not reach.
  game.Find<Market>().Buy(fruit[3]);

  game.Tap("market.previous");
  EXPECT_TRUE(game.CanReach("market.PotionFood"));
  EXPECT_TRUE(game.Shows("market.PotionAll.notEnough"));
  game.Find<Market>().Buy(game.Shown().items.back());
  // Only the Fruit3 was bought; the refused attempts count for nothing and take nothing.
  EXPECT_EQ(game.Int("buyer"), 1);
  EXPECT_EQ(game.Int("Coins"), 0);
  EXPECT_EQ(game.Int("Diamonds"), 2);
}

TEST(Shopping, CoinsBoughtOverTheMarketUncoverWhatTheyPayFor) {
  Shopper game({{"Coins", 3}, {"Diamonds", 500}});
  EXPECT_FALSE(game.CanReach("market.Fruit3"));
  game.Tap("top.coinPacks").Wait(0.5).Tap("coins.pack1").Tap("coins.close").Wait(0.5);
  game.Tap("market.Fruit3");
  EXPECT_EQ(game.Int("Fruit3"), 1);
}

TEST(Shopping, ALockedStallSellsNothingAlsoAfterTheSceneIsLoadedAgain) {
  Shopper game;
  game.Tap("market.next").Tap("market.next").Tap("market.back").Load("_Main");
  game.Enter();
  EXPECT_EQ(game.TextOf("market.title"), "Drinks");
  EXPECT_EQ(game.TextOf("market.lockLevel"), std::to_string(game.Shown().levelRequired));
  game.TapAt("Drink3");
  // Includes the items paid by video, so a locked stall must not start a video either.
  for (const FoodItem& item : game.Shown().items) game.Find<Market>().Buy(item);
  EXPECT_FALSE(game.Shows("video"));
  EXPECT_EQ(game.Int("Coins"), 200);
  EXPECT_EQ(game.Int("Market2_Notifs"), 0);
  EXPECT_FALSE(game.Tap("market.previous").Shows("market.lock"));
}

TEST(Shopping, AStallThatALevelOpensIsReachedFromItsPanelAndGreetsOnce) {
  // A plain Game, because a Shopper would enter the market itself and the way in from the level
  // panel is what counts here.
  Game game({{"Level", 3}});
  game.Wait(1).Tap("top.level").Wait(1).Tap("levels.tile3").Wait(1).Tap("bonus.marketDrink").Wait(0.5);
  EXPECT_EQ(game.TextOf("market.title"), "Drinks");
  // The greeting stays as long as the stall is shown and is used up by leaving it.
  EXPECT_TRUE(game.Wait(10).Shows("market.new"));
  EXPECT_FALSE(game.Tap("market.previous").Shows("market.new"));
  EXPECT_FALSE(game.Tap("market.next").Shows("market.new"));
}

TEST(Shopping, OnlyAFinishedVideoPaysItsFoodButEveryTapEarnsAPoint) {
  Shopper game;
  const int points = game.Points();
  game.Tap("market.Fruit1").Wait(1).Tap("video.skip").Wait(1);
  game.Tap("market.Fruit2").Wait(videoTime);
  EXPECT_EQ(game.TextOf("market.Fruit2.stock"), "1");
  EXPECT_THAT(game.Events("analytics"), testing::Contains("isRewardMarket").Times(1));

  game.outside.hasVideos = false;
  game.Wait(1).Tap("market.Fruit1").Wait(0.5);
  EXPECT_EQ(game.TextOf("noVideo.price"), game.TextOf("market.Fruit3.price"));
  EXPECT_FALSE(game.Shows("noVideo.noCoins"));
  game.Tap("noVideo.ok").Tap("market.back");
  EXPECT_EQ(game.Int("Fruit1"), 0);
  EXPECT_EQ(game.Int("buyer"), 1);
  EXPECT_EQ(game.Int("Coins"), 200);
  // One point for each of the three taps: the skipped video, the finished one and the one that was
  // not available.
  EXPECT_EQ(game.Points(), points + 3);
}

TEST(Shopping, AVideoThatOutlastsTheMarketStillPaysItsFood) {
  Shopper game;
  game.Tap("market.Fruit1").Wait(1);
  // Closes the market underneath the running video.
  game.Find<RoomNavigator>().ClosePage();
  game.Wait(videoTime);
  EXPECT_EQ(game.Int("Fruit1"), 1);
}

TEST(Shopping, ThePointsWaitWhileThePetSleeps) {
  Shopper game({{"Character_IsSleeping", 1}});
  const int points = game.Points();
  game.Tap("market.Fruit3").Tap("market.back");
  EXPECT_EQ(game.Points(), points);
  game.Tap("room.bedroom").Tap("bedroom.light");
  // Read after waking, so points that waking releases are not counted below.
  const int awake = game.Points();
  game.Enter().Tap("market.Fruit3").Tap("market.back");
  // One point was kept from the purchase made during sleep and one comes from the purchase just
  // now.
  EXPECT_EQ(game.Points(), awake + 2);
}

TEST(Stalls, ABadRecordIsRefusedOnLoading) {
  // An empty list, a food stall with only two prices, and a potion stall with only one potion.
  for (const char* stalls : {"", R"({"name": "Fruit", "level": 1, "price2": 6, "price3": 4})",
                             R"({"name": "Potion", "level": 1, "potions": {"PotionEnergy": 1}})"}) {
    const Data file = Data::Parse(std::string(R"({"stalls": [)") + stalls + "]}", "market.json");
    EXPECT_THROW(ReadStalls(file), FatalError) << stalls;
  }
}

TEST(Shopping, TheBusiestStallStaysWithinTheBudgetOfDrawCallsUnderADialog) {
  // No diamonds and a stock of potions, so the stall has marks and counts to draw besides its
  // items.
  Shopper game({{"Diamonds", 0}, {"PotionFood", 1}, {"PotionAll", 1}, {"PotionBaby", 1}, {"PotionAdult", 1}});
  game.Wait(1).Tap("market.previous").Wait(1).Tap("top.options").Wait(1);
  EXPECT_LE(game.Render(0.025).drawCalls, 40);
}

}  // namespace
}  // namespace zib
