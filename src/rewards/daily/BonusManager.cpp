/*
 * Keeps a saved mask of the daily gifts that are due and pays them one panel at a time. Start
 * moves the day's index on and sets its bit; after a short delay QueueOwedGift adds an entry to
 * the panel queue, and when its turn comes the entry opens the calendar, clears the bit and pays.
 * The skin is saved as owed apart from the mask until Day7Bonus clears it. As both records are
 * saved, the next Start finds a gift whose panel did not open.
 */
#include "rewards/daily/BonusManager.h"

#include <bit>

#include "engine/Engine.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

constexpr std::size_t calendarDays = 9;
constexpr float giftDelay = 2;
constexpr float longAbsence = 259'200;
constexpr int daysRepeated = 2;
// One bit for each day whose gift is due and has not been paid.
constexpr std::string_view owedKey = "Bonus_Owed";
constexpr std::string_view skinOwedKey = "Bonus_SkinOwed";

std::vector<DailyGift> ReadGifts(const Data& daily) {
  std::vector<DailyGift> gifts;
  for (const Data& day : daily["gifts"].Items(calendarDays)) {
    day.AllowOnly({"coins", "diamonds"});
    gifts.push_back(day.Find("coins") ? DailyGift{.coins = day["coins"].Int(1)}
                                      : DailyGift{.diamonds = day["diamonds"].Int(1)});
  }
  return gifts;
}

// The mask keeps the nine low bits, 0 to 8, so a higher bit in the saved number cannot name a day
// past the calendar.
unsigned Owed(const Preferences& prefs) {
  return static_cast<unsigned>(prefs.Int(owedKey)) & ((1U << calendarDays) - 1);
}

}  // namespace

BonusManager::BonusManager(Wardrobe& wardrobe, IDManager& rewards, PanelQueue& panels, const Data& daily)
    : gifts(ReadGifts(daily)),
      wardrobe(wardrobe),
      hub(wardrobe.pet.hub),
      shell(hub.shell),
      rewards(rewards),
      panels(panels),
      diamondChance(daily["diamondChance"].Int(1)),
      spareSkin(daily["spareSkin"].Int(1, wardrobe.clothes[Category::Skins].Count() - 1)) {}

void BonusManager::OnCreate() {
  rewards.diamondGiftTaken.Connect(*this, [this] {
    CloseDiamondGift();
    hub.particle.Play();
  });
  rewards.dailyGiftWon.Connect(*this, [this] {
    if (calendar.bonusRewardMenu) calendar.bonusRewardMenu->Hide();
    Pay();
  });
}

void BonusManager::OnPause(bool paused) {
  if (!paused && IsStarted()) Start();
}

void BonusManager::Start() {
  if (shell.isTutoEnable) return;
  AdvanceCalendar();
  if (GetEngine().random.Int(0, diamondChance) == 1 && shell.prefs.Int("Level_Diamonds_Bonus") == 0)
    After("RewardDiamond", giftDelay, [this] { RewardDiamond(); });
  After("Bonus", giftDelay, [this] { QueueOwedGift(); });
}

// `day` is the saved count before the step: with 3 saved, a new day opens index 3, saves 4 and
// sets bit 3. Once the nine days are over, a long absence goes back to index 9 - 2 = 7.
void BonusManager::AdvanceCalendar() {
  Preferences& prefs = shell.prefs;
  const auto days = static_cast<int>(gifts.size());
  int& day = shell.bonusDay;
  day = std::max(prefs.Int("Bonus"), 0);
  if (shell.newDay) prefs.SetInt("Bonus", SaturatingAdd(day, 1));
  const bool isRewound = shell.timeDiff > longAbsence && day >= days;
  if (isRewound) {
    day = days - daysRepeated;
    prefs.SetInt("Bonus", day);
  }
  // The bit is added to those already there, so an unpaid gift of an earlier day stays owed.
  if (isRewound || (shell.newDay && day < days)) prefs.SetInt(owedKey, prefs.Int(owedKey) | 1 << day);
}

void BonusManager::QueueOwedGift() {
  const bool isSkinOwed = shell.prefs.Int(skinOwedKey) == 1 && !isSkinOffered;
  if ((Owed(shell.prefs) == 0 && !isSkinOwed) || std::exchange(isQueued, true)) return;
  panels.Add([this, isSkinOwed]() -> Object& {
    isQueued = false;
    Object& panel = isSkinOwed ? OfferSkin() : Bonus();
    // This must follow the opening, which clears the bit. Called sooner, it would count the same
    // gift again, and the extra entry would meet an empty mask, for which countr_zero gives 32,
    // far past the last gift.
    QueueOwedGift();
    return panel;
  });
}

Object& BonusManager::Bonus() {
  const unsigned owed = Owed(shell.prefs);
  // The earliest day goes first: with days 3 and 5 owed the mask is 40, day 3 opens and 32 stays
  // saved.
  openedDay = std::countr_zero(owed);
  shell.prefs.SetInt(owedKey, static_cast<int>(owed & ~(1U << openedDay)));
  calendar = widgets.openCalendar(openedDay);
  calendar.bonusRewardMenu->SetActive(shell.videos.IsReady() && openedDay != skinDay);
  hub.sound.Reward();
  Pay();
  if (openedDay == skinDay) {
    shell.prefs.SetInt(skinOwedKey, 1);
    isSkinOffered = true;
  }
  return calendar.bonusMenu->GetObject();
}

// It goes by `openedDay`, so the call after a video pays the same gift a second time, even if the
// calendar has moved on.
void BonusManager::Pay() {
  const DailyGift& gift = gifts[static_cast<std::size_t>(openedDay)];
  if (gift.coins != 0) {
    hub.loader.CoinsImmediate({.add = gift.coins});
    hub.loader.LoadParticle();
  } else {
    hub.loader.DiamondsImmediate({.add = gift.diamonds});
    hub.particle.Play();
  }
}

void BonusManager::Day7() {
  if (openedDay == skinDay) panels.WaitFor(OfferSkin());
}

Object& BonusManager::OfferSkin() {
  isSkinOffered = true;
  hub.sound.Gift();
  return widgets.openDay7Menu(GiftSkin());
}

int BonusManager::GiftSkin() const {
  const Catalogue& skins = (*wardrobe.dressing)[Category::Skins];
  for (int skin = 1; skin < skins.items.Count(); ++skin) {
    if (!skins.IsOwned(skin)) return skin;
  }
  return spareSkin;
}

void BonusManager::Day7Bonus() {
  DressingRoom& dressing = *wardrobe.dressing;
  const int skin = GiftSkin();
  shell.prefs.SetInt(skinOwedKey, 0);
  dressing.DressingOpen(Category::Skins, skin);
  dressing[Category::Skins].ItemPurchased();
  panels.WaitFor(*dressing.dressingPage);
}

void BonusManager::RewardDiamond() {
  // One entry at a time may wait; the flag falls when its turn comes.
  if (std::exchange(isDiamondGiftQueued, true)) return;
  panels.AddAside([this] {
    isDiamondGiftQueued = false;
    if (widgets.rewardAnimation->GetObject().IsActive()) return;
    hub.sound.Gift();
    widgets.rewardAnimation->Play({.showFirst = true});
  });
}

void BonusManager::CloseDiamondGift() { widgets.rewardAnimation->Play({.speed = -1, .hideAtEnd = true}); }

}  // namespace zib
