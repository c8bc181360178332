// Asks for rewarded videos, remembers what the next finished one pays, and grants it.
#pragma once

#include <map>

#include "pet/Pet.h"

namespace zib {

struct NoVideoWidgets {
  Handle<Dialog> noVideoMenu;
  // Tells a shopper what the stall's cheapest food costs without a video.
  Handle<Object> hint;
  Handle<Image> hintPicture;
  Handle<Label> noVideoPriceLabel;
  Handle<Object> noVideoNoCoins;
};

class IDManager : public Component {
 public:
  IDManager(Pet& pet, const Data& rewards, NoVideoWidgets widgets);

  // Each request replaces the one before, and is paid when a video finishes.
  void VideoRewardDiamond() { Request(Reward::Diamond); }
  void VideoRewardMarket(std::string_view key);
  void VideoRewardWheel() { Request(Reward::Wheel); }
  void VideoRewardPhoto() { Request(Reward::Photo); }
  void VideoRewardLevel() { Request(Reward::Level); }
  void VideoRewardDaily() { Request(Reward::Daily); }

  // These three are granted at once, without a video.
  void VideoRewardCustom(std::string_view category);
  void VideoRewardEnergy();
  void VideoRewardPotion();

  // Keeps a video loaded for the next request.
  void ShowAds() const;
  void LevelFunnel(int level) const;

  const int diamondReward;
  const float energyReward;

  Signal<> diamondGiftTaken;
  Signal<> spinWon;
  Signal<> photoShotWon;
  Signal<> dailyGiftWon;
  // A catalogue connects under its category's name, and grants the item that it shows.
  std::map<std::string, Signal<>, std::less<>> itemPurchased;

 private:
  enum class Reward { None, Diamond, Market, Custom, Wheel, Level, Photo, Daily };

  void OnCreate() override;
  void OnStart() override { ScreenAnalytic(Screen::Home); }

  void ScreenAnalytic(Screen screen) const;
  void Request(Reward reward);
  void InitNoVideo();
  void RewardVideo();
  void Grant();
  void GrantItem();

  Pet& pet;
  Shell& shell;
  Loader& loader;
  NoVideoWidgets widgets;
  Reward pending = Reward::None;
  std::string marketName;
  std::string customName;
};

}  // namespace zib
