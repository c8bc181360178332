/*
 * Buys coin packs with 10 diamonds and checks the balances on the screen and after a relaunch.
 */
#include "support/Game.h"

namespace zib {
namespace {

TEST(CoinPacks, APackIsCreditedTwiceOverAndRefusedOnceTheBalanceIsShort) {
  Game game({{"Coins", 0}, {"Diamonds", 10}});
  game.Wait(2).Tap("top.coinPacks").Wait(1);
  EXPECT_FALSE(game.Shows("coins.pack3.notEnough"));
  EXPECT_TRUE(game.Shows("coins.pack4.notEnough"));

  // Pack 4 is refused from the start, so its tap must leave both balances alone for the taps after
  // it.
  game.Tap("coins.pack4").Tap("coins.pack3").Tap("coins.pack1");
  EXPECT_EQ(game.TextOf("top.coins"), "1000");
  EXPECT_TRUE(game.Shows("coins.pack1.notEnough"));
  game.Relaunch(0);
  EXPECT_EQ(game.Int("Coins"), 1000);
  EXPECT_EQ(game.Int("Diamonds"), 0);
}

}  // namespace
}  // namespace zib
