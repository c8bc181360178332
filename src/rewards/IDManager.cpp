/*
 * Pays rewards through one slot, pending. Request() fills it and shows a video, or else starts
 * loading one and opens the menu for that case. When homeVideoFinished is raised, RewardVideo()
 * grants what pending holds at that moment. Some rewards are paid here through the pet and the
 * loader; others go out as signals, so their listeners must be connected by then.
 */
#include "rewards/IDManager.h"

#include <fmt/core.h>

#include "pet/BarManager.h"
#include "pet/Lamp.h"
#include "pet/food/Market.h"
#include "pet/levels/LevelManager.h"
#include "shell/Controller.h"

namespace zib {

IDManager::IDManager(Pet& pet, const Data& rewards, NoVideoWidgets widgets)
    : diamondReward(rewards["diamondReward"].Int(1)),
      energyReward(rewards["energyReward"].Positive()),
      pet(pet),
      shell(pet.shell),
      loader(pet.hub.loader),
      widgets(std::move(widgets)) {}

void IDManager::OnCreate() {
  shell.controller->homeVideoFinished.Connect(*this, [this] { RewardVideo(); });
  pet.hub.screenOpened.Connect(*this, [this](Screen screen) { ScreenAnalytic(screen); });
}

void IDManager::VideoRewardMarket(std::string_view key) {
  // Kept until the grant, when the market is told what to hand over.
  marketName = key;
  Request(Reward::Market);
}

void IDManager::VideoRewardCustom(std::string_view category) {
  customName = category;
  pending = Reward::Custom;
  // Takes the path of a finished video, so the bonus sound comes with it.
  RewardVideo();
}

void IDManager::VideoRewardEnergy() {
  pet.bar->BarEnergy({.add = energyReward});
  pet.bar->TooTiredToPLay();
  pet.hub.sound.Bonus();
}

void IDManager::VideoRewardPotion() {
  pet.lamp->EatPotions();
  pet.state.isPotionFree = false;
}

void IDManager::ShowAds() const { shell.controller->LoadRewardVideo(); }

void IDManager::LevelFunnel(int level) const { shell.analytics.Send(fmt::format("Level{}_Complete", level)); }

void IDManager::ScreenAnalytic(Screen screen) const {
  // Follows the order of Screen, whose value is the index. A screen beyond the end makes at()
  // throw, so a new one needs its name here.
  constexpr std::array events{"Home",  "Deco",   "Dressing", "Challenge", "Teeth", "Bathtub",
                              "Wheel", "Market", "Photo",    "Album",     "Visit", "Missions"};
  shell.analytics.Send(events.at(static_cast<std::size_t>(screen)));
}

void IDManager::Request(Reward reward) {
  pending = reward;
  if (shell.videos.IsReady()) return shell.videos.Show();
  // Loading starts before the menu opens, so a later try may find a video ready.
  ShowAds();
  InitNoVideo();
}

void IDManager::InitNoVideo() {
  const std::vector<FoodItem>& items = pet.market->ShownStall().items;
  // Finds the first food sold for coins, which is the cheapest as long as the stall lists its food
  // by rising price.
  const auto cheapest = std::ranges::find(items, Payment::Coins, &FoodItem::payment);
  widgets.hint->SetActive(pending == Reward::Market && cheapest != items.end());
  // An active hint also means that an item was found, so cheapest can be dereferenced.
  if (widgets.hint->IsActive()) {
    widgets.hintPicture->SetPicture(cheapest->Picture());
    widgets.noVideoPriceLabel->SetNumber(cheapest->price);
    // Coins equal to the price are enough: at a price of 50 this shows with 49 coins and not with
    // 50.
    widgets.noVideoNoCoins->SetActive(loader.Coins() < cheapest->price);
  }
  widgets.noVideoMenu->Open();
}

void IDManager::RewardVideo() {
  Grant();
  pet.hub.sound.Bonus();
}

void IDManager::Grant() {
  switch (pending) {
    // A video that finishes before any request grants nothing.
    case Reward::None: break;
    case Reward::Diamond:
      // Raised ahead of the payment, so a listener that reads the balance finds it without the
      // reward.
      diamondGiftTaken.Raise();
      loader.DiamondsImmediate({.add = diamondReward});
      shell.analytics.Send("isRewardDiamond");
      break;
    case Reward::Level:
      pet.level->PayVideoBonus();
      shell.analytics.Send("isRewardLevel");
      break;
    case Reward::Market:
      pet.market->Receive(marketName);
      shell.analytics.Send("isRewardMarket");
      break;
    case Reward::Custom: GrantItem(); break;
    case Reward::Wheel: spinWon.Raise(); break;
    case Reward::Photo:
      // Stored before the signal, so that listeners already find it set.
      shell.prefs.SetInt("Photo_Shot", 1);
      photoShotWon.Raise();
      break;
    case Reward::Daily: dailyGiftWon.Raise(); break;
  }
}

void IDManager::GrantItem() {
  // Uses find() because operator[] would add an empty signal for an unknown category. Such a
  // category grants nothing and sends no event.
  const auto catalogue = itemPurchased.find(customName);
  if (catalogue == itemPurchased.end()) return;
  catalogue->second.Raise();
  shell.analytics.Send("isReward" + customName);
}

}  // namespace zib
