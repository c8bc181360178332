// Runs the calendar of daily gifts, and now and then offers a diamond gift.
// No reminder pays a gift of its own: a desktop reminder only shows its words and cannot open the game.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "rewards/IDManager.h"
#include "rewards/PanelQueue.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

// In coins, or without any in diamonds.
struct DailyGift {
  int coins = 0;
  int diamonds = 0;
};

struct CalendarWidgets {
  Handle<Dialog> bonusMenu;
  // The offer to pay the gift again.
  Handle<Object> bonusRewardMenu;
};

struct BonusWidgets {
  std::function<CalendarWidgets(int day)> openCalendar;
  std::function<Object&(int skin)> openDay7Menu;
  Handle<ClipPlayer> rewardAnimation;
};

class BonusManager : public Component {
 public:
  // The index of the day that adds a skin.
  static constexpr int skinDay = 6;

  BonusManager(Wardrobe& wardrobe, IDManager& rewards, PanelQueue& panels, const Data& daily);

  // Runs at the start, on every return and at the tutorial's end.
  void Start();
  // Follows the calendar: the seventh day's panel, and on other days nothing.
  void Day7();
  void Day7Bonus();
  void CloseDiamondGift();
  // The first skin that the player lacks.
  int GiftSkin() const;

  const std::vector<DailyGift> gifts;
  // Set by the screens' set-up.
  BonusWidgets widgets;

 private:
  void OnCreate() override;
  void OnStart() override { Start(); }
  void OnPause(bool paused) override;

  void AdvanceCalendar();
  void QueueOwedGift();
  Object& Bonus();
  Object& OfferSkin();
  void Pay();
  void RewardDiamond();

  Wardrobe& wardrobe;
  Hub& hub;
  Shell& shell;
  IDManager& rewards;
  PanelQueue& panels;
  const int diamondChance;
  const int spareSkin;
  CalendarWidgets calendar;
  // The day whose panel opened last; a return from the background moves `shell.bonusDay` on, but not this.
  int openedDay = 0;
  bool isQueued = false;
  bool isDiamondGiftQueued = false;
  // The skin's panel is open, or follows the calendar that is.
  bool isSkinOffered = false;
};

}  // namespace zib
