/*
 * Checks that videos and direct requests pay the right reward once, and that the listeners and
 * analytics hear of it. The tests call the `VideoReward` methods of `IDManager` or tap the
 * matching buttons, wait `videoTime` for the video to end, then compare coins, diamonds and
 * signals.
 */
#include "rewards/IDManager.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::ElementsAre;

constexpr double videoTime = 6;

TEST(Rewards, AFinishedVideoPaysOnlyTheLastRequest) {
  Game game({{"Level", 10}});
  IDManager& rewards = game.Wait(2).Find<IDManager>();
  EXPECT_THAT(game.Events("analytics"), testing::Contains("Home"));
  game.GetApp().GetVideos().Show();
  game.Wait(videoTime).outside.hasVideos = false;
  game.Wait(0.1);
  // No video is available now, so this request ends in a notice that gets closed. It must not
  // linger: the video that follows pays the 200 coins of the level request, and the diamonds stay
  // at 5.
  rewards.VideoRewardDiamond();
  EXPECT_FALSE(game.Wait(0.5).Shows("noVideo.price"));
  game.Tap("noVideo.close").outside.hasVideos = true;
  game.Wait(1);
  rewards.VideoRewardLevel();
  game.Wait(videoTime);
  EXPECT_EQ(game.Int("Coins"), 200 + 200);
  EXPECT_EQ(game.Int("Diamonds"), 5);
  EXPECT_THAT(game.Events("analytics"), ElementsAre("isRewardLevel"));
}

TEST(Rewards, ALevelUpIsReportedAndItsVideoPaysWhatThePanelPromises) {
  Game game({{"BarLevel", 200}});
  game.Wait(9);
  EXPECT_THAT(game.Events("analytics"), testing::Contains("Level2_Complete"));
  // Worked out before the tap: the coins held now plus twice the amount on the panel.
  const int promised = game.Int("Coins") + 2 * std::stoi(game.TextOf("bonus.amount"));
  game.Tap("bonus.video").Wait(videoTime);
  EXPECT_EQ(game.Int("Coins"), promised);
}

TEST(Rewards, EachKindReachesItsOwnListener) {
  Game game;
  IDManager& rewards = game.Wait(2).Find<IDManager>();
  std::vector<std::string> heard;
  const auto listen = [&heard](Signal<>& signal, const char* name) {
    // `name` is captured by value because the parameter is gone by the time the signal fires.
    signal.Connect([&heard, name] { heard.emplace_back(name); });
  };
  listen(rewards.diamondGiftTaken, "diamond");
  listen(rewards.spinWon, "wheel");
  listen(rewards.photoShotWon, "photo");
  listen(rewards.dailyGiftWon, "daily");
  listen(rewards.itemPurchased["RoomLamp"], "lamp");
  game.Events("analytics");
  for (const auto request : {&IDManager::VideoRewardDiamond, &IDManager::VideoRewardWheel,
                             &IDManager::VideoRewardPhoto, &IDManager::VideoRewardDaily}) {
    (rewards.*request)();
    // Each video has to finish before the next request, since a newer request would take its
    // place.
    game.Wait(videoTime);
  }
  // Names are matched by case, so this spelling reaches neither the listener nor the analytics.
  rewards.VideoRewardCustom("roomlamp");
  rewards.VideoRewardCustom("RoomLamp");
  EXPECT_THAT(heard, ElementsAre("diamond", "wheel", "photo", "daily", "lamp"));
  EXPECT_THAT(game.Events("analytics"), ElementsAre("isRewardDiamond", "isRewardRoomLamp"));
  EXPECT_EQ(game.Int("Diamonds"), 5 + 2 * rewards.diamondReward);
  EXPECT_EQ(game.Int("Photo_Shot"), 1);
}

TEST(Rewards, TheBedroomsPotionFillsTheEnergyOnceARun) {
  Game game({{"Character_BarEnergy", 0.2f}});
  // A reference into the live state, so that writing to it tires the pet in the middle of a run.
  float& energy = game.GetApp().GetPetState().needs.energyNow;
  game.Wait(1).Tap("room.bedroom").Wait(1).Tap("potion.take").Wait(1);
  EXPECT_NEAR(energy, 1, 0.01);
  energy = 0.2f;
  // Energy is low again, but the potion has already been taken in this run. The video's reward
  // still works and adds 0.5, from 0.2 to 0.7.
  EXPECT_FALSE(game.Tap("room.living").Tap("room.bedroom").Wait(1).Shows("potion"));
  game.Find<IDManager>().VideoRewardEnergy();
  EXPECT_NEAR(energy, 0.7, 0.01);
}

}  // namespace
}  // namespace zib
