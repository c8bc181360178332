/*
 * Tests the home scene's Loader, partly by calling it and partly by tapping: balances, panels that
 * show once, rewards for links, the opening flash, the touch guard, coin bursts and the artwork of
 * screens. Saved keys set up each case, and a relaunch shows what was really saved. After a
 * relaunch the Loader is looked up again rather than used through an earlier reference.
 */
#include "engine/render/Particles.h"
#include "shell/Loader.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::ElementsAre;

TEST(Currency, AGainCountsTwiceAChargeOnceAndABalanceSaturatesAndNeverStartsInDebt) {
  constexpr int most = std::numeric_limits<int>::max();
  constexpr int least = std::numeric_limits<int>::min();
  struct Row {
    int before;
    BalanceChange change;
    int after;
  };
  Game game;
  // 200 + 2 * 3 = 206, and 0 + 2 * 10 - 4 = 16. A charge may end below zero, 100 - 120 = -20, but
  // a launch lifts a debt to 0, so the last row gives 0 + 2 * 3 = 6.
  for (const Row& row : {Row{200, {.add = 3}, 206},
                         {100, {.substract = 120}, -20},
                         {0, {.add = 10, .substract = 4}, 16},
                         {most - 1, {.add = most}, most},
                         {least, {.add = 3}, 6}}) {
    Loader& loader = game.Relaunch(0, {{"Coins", row.before}, {"Diamonds", row.before}}).Find<Loader>();
    loader.CoinsImmediate(row.change);
    // Read between the two changes: the coins have moved, while the diamonds must still be at
    // their starting balance, with a debt lifted to 0.
    EXPECT_EQ(loader.Diamonds(), std::max(row.before, 0));
    loader.DiamondsImmediate(row.change);
    EXPECT_THAT((std::array{game.Int("Coins"), game.Int("Diamonds")}), testing::Each(row.after));
    EXPECT_THAT((std::array{game.TextOf("top.coins"), game.TextOf("top.diamonds")}),
                testing::Each(std::to_string(row.after)));
  }
}

TEST(Currency, APriceIsPaidOnlyWhenItIsCoveredAndTheNextHomeSceneRereadsTheKeys) {
  Game game;
  Loader& loader = game.Find<Loader>();
  // A new game holds 200 coins and 5 diamonds. One more than that is refused and must take
  // nothing, or the exact amounts could not be paid next.
  EXPECT_FALSE(loader.SpendCoins(201) || loader.SpendDiamonds(6));
  EXPECT_TRUE(loader.SpendCoins(200) && loader.SpendDiamonds(5));
  // Written to the key without the loader. The coins stood at 0, so 33 on the screen shows that
  // the new scene read the key again.
  game.Prefs().Add("Coins", 33);
  EXPECT_EQ(game.Load("_Main").TextOf("top.coins"), "33");
  EXPECT_EQ(game.TextOf("top.diamonds"), "0");
}

TEST(OneTimePanels, EachShowsOnceWhenItIsDueAndNotDuringTheTutorial) {
  Game game({{"Version", 1.7f}, {"Tuto", 1}, {"IsPromo", 0}});
  EXPECT_FALSE(game.Shows("new") || game.Shows("promo"));
  game.Relaunch(0, {{"Tuto", 0}, {"New", 0}}).Wait(1);
  EXPECT_EQ(game.Float("Version"), 1.8f);
  EXPECT_EQ(game.Int("New"), 1);
  // Measured with the panels open; closing them has to bring the figure down.
  const std::size_t withPanels = game.GetEngine().resources.TextureBytes();
  game.Tap("new.ok").Wait(1).Tap("promo.close");
  EXPECT_TRUE(game.CanReach("top.options"));
  EXPECT_LT(game.GetEngine().resources.TextureBytes(), withPanels);
  game.Relaunch(0);
  EXPECT_FALSE(game.Shows("new") || game.Shows("promo"));
}

TEST(OneTimePanels, AReturnLooksAgainOnlyAfterMoreThanAQuarterOfAnHourWithNoLevelUpWaiting) {
  Game game;
  game.Prefs().SetInt("IsPromo", 0);
  // 900 seconds are exactly a quarter of an hour and not yet more than one; 901 are enough.
  EXPECT_FALSE(game.Background(900).Shows("promo"));
  // The flag alone holds the panel back: the same 901 seconds show it once the flag is cleared.
  game.GetApp().GetShell().isWaitingLevelUp = true;
  EXPECT_FALSE(game.Background(901).Shows("promo"));
  game.GetApp().GetShell().isWaitingLevelUp = false;
  EXPECT_TRUE(game.Background(901).Shows("promo"));
  EXPECT_FALSE(game.Shows("new"));
}

TEST(SiblingButtons, TwoPayOnceAndAllOpenTheirPage) {
  Game game;
  Loader& loader = game.Find<Loader>();
  const auto& links = game.GetApp().GetShell().settings.links;
  loader.widgets.keshReward = loader.GetObject().AddChild();
  loader.GameKesh();
  loader.GameKesh();
  loader.GameYarro();
  // The 5 diamonds of a new game plus 10. The second kesh call pays nothing, though it opens its
  // page again.
  EXPECT_EQ(game.Int("Diamonds"), 15);
  EXPECT_FALSE(loader.widgets.keshReward->IsActive());
  loader.GameQuib();
  EXPECT_THAT(game.Events("link"), ElementsAre(links.kesh, links.kesh, links.yarro, links.quib));
  game.Relaunch(0).Find<Loader>().GameQuib();
  // The two quib calls lie on either side of a relaunch and add 10 only once, 15 to 25. A payment
  // not remembered in the save would give 35.
  EXPECT_EQ(game.Int("Diamonds"), 25);
}

TEST(SiblingButtons, ATapFlashesTheScreenAndTheSecondHalfOfADoubleTapOpensNoOtherPage) {
  Game game({{"IsCoppa", 2}});
  const Image& fade = *game.Find<Loader>().widgets.fade;
  game.Tap("room.games").Wait(1.5);
  // The opening flash has to be gone, or the alpha checked after the taps could be its remains.
  ASSERT_EQ(fade.color.a, 0);
  game.Tap("games.quib").Tap(game.Locate("games.quib"));
  EXPECT_GT(fade.color.a, 0.9f);
  EXPECT_THAT(game.Events("link"), ElementsAre(game.GetApp().GetShell().settings.links.quib));
  EXPECT_EQ(game.Int("Diamonds"), 15);
  game.Wait(1.3).Tap("games.yarro");
  // The check above emptied the events, so the one link here comes from the last tap.
  EXPECT_EQ(game.Events("link").size(), 1);
}

TEST(Hub, TheHomeOpensWithAWhiteFlashThatClears) {
  Game game;
  // Even the darkest value in the picture is above 245, so the white covers everything.
  EXPECT_GT(std::ranges::min(game.Pixels()), 245);
  const Image& fade = *game.Find<Loader>().widgets.fade;
  game.Wait(0.6);
  // Half the alpha is gone after 0.6 seconds and all of it by 0.6 + 0.65 = 1.25, as in an even
  // fade of 1.2 seconds.
  EXPECT_NEAR(fade.color.a, 0.5, 0.01);
  game.Wait(0.65);
  EXPECT_EQ(fade.color.a, 0);
}

TEST(Hub, TheTouchGuardSwallowsTheSecondHalfOfADoubleTap) {
  Game game;
  game.Find<Loader>().ColliderEnable();
  // The guard set by the call above holds off this tap, but the next one gets through.
  EXPECT_FALSE(game.Tap(game.Locate("top.options")).Shows("options"));
  EXPECT_TRUE(game.Tap("top.options").Shows("options"));
}

TEST(Hub, ThereIsOneCoinBurstAtATime) {
  Game game;
  Loader& loader = game.Find<Loader>();
  const auto& bursts = loader.widgets.particleParent->Children();
  for (int round = 0; round < 2; ++round) {
    loader.LoadParticle();
    game.Wait(1);
    // Called while the first burst is still in flight: there must be one burst, not two, and none
    // a second later. The next round shows that a new one can start after that.
    loader.LoadParticle();
    ASSERT_EQ(bursts.size(), 1);
    EXPECT_FALSE(bursts[0]->Get<Particles>()->InFlight().empty());
    game.Wait(1);
    EXPECT_TRUE(bursts.empty());
  }
}

TEST(ScreenGraphics, ArtworkIsInMemoryOnlyBetweenItsLoadAndItsRelease) {
  // A template, and an atlas alone.
  for (const Graphics graphics : {Graphics::New, Graphics::Purikura}) {
    Game game;
    Loader& loader = game.Find<Loader>();
    Object& parent = loader.GetObject().AddChild();
    loader.graphics.SetParent(graphics, parent);
    const auto bytes = [&] { return game.Wait(0.025).GetEngine().resources.TextureBytes(); };
    // Clears what the launch may have loaded, so that the figure taken next is a true base.
    loader.graphics.Destroy(graphics);
    const std::size_t without = bytes();

    loader.graphics.Load(graphics);
    // Loading twice must count as once: the template gives one child, and a single Destroy brings
    // the memory back to the base. The atlas alone adds no child.
    loader.graphics.Load(graphics);
    EXPECT_GT(bytes(), without);
    EXPECT_EQ(parent.Children().size(), graphics == Graphics::New ? 1 : 0);
    loader.graphics.Destroy(graphics);
    EXPECT_EQ(bytes(), without);
  }
}

}  // namespace
}  // namespace zib
