/*
 * Recounts the badges and dots that tell the player something new is waiting. InitShopNotifs is
 * the entry point, run when the pet's badges go stale and when a room is shown, and it recomputes
 * everything from the preferences and the catalogues. Numbers go to badges, and the dots only turn
 * on or off. Counts are returned as they are painted, so totals are built from the very numbers on
 * show.
 */
#include "wardrobe/NotifsManager.h"

#include <fmt/core.h>

#include "pet/RoomNavigator.h"
#include "pet/food/Market.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

// The others are open from the start.
constexpr int firstCountedStall = 2;
constexpr int lastCountedStall = 6;
// Caps the stored sticker count, which the catalogues' own counts do not need.
constexpr int mostCounted = 9999;

void ShowCount(Label& label, int count) {
  label.SetNumber(count);
  // The label's parent is the badge itself, so a count of 0 hides the whole of it and not just the
  // number.
  label.GetObject().Parent()->SetActive(count > 0);
}

}  // namespace

void NotifsManager::OnCreate() {
  wardrobe.pet.badgesWentStale.Connect(*this, [this] { InitShopNotifs(); });
  wardrobe.pet.rooms->roomShown.Connect(*this, [this](Room) { InitShopNotifs(); });
}

void NotifsManager::InitShopNotifs() {
  InitTravelNotifs();
  InitCasinoNotifs();
  // The paintings are among the wardrobe's, so the make-up adds nothing to the total.
  Show(Badge::MakeUp, (*wardrobe.dressing)[Category::Paintings].NewCount());
  Show(Badge::Shop, Show(Badge::Dressing, CountDressing()) + Show(Badge::Market, CountStalls()) +
                        Show(Badge::DecoLiving, Recount(*livingSky)) +
                        Show(Badge::Album, std::clamp(prefs.Int("Stickers_Won"), 0, mostCounted)));
}

void NotifsManager::InitTravelNotifs() {
  // On until the first travel is counted, and again while the bonus value is not 0.
  Show(Dot::Travel, prefs.Int("TravelCount") == 0 || prefs.Int("Travel_Like_Bonus") != 0);
}

void NotifsManager::InitCasinoNotifs() {
  const bool hasChallenge = prefs.Int("Achievement_Notifs") == 0;
  const bool hasSpin = prefs.Int("WheelCount") == 0;
  Show(Dot::Achievement, hasChallenge);
  Show(Dot::Wheel, hasSpin);
  // The casino's dot sums up the other two, so it goes out only when both are off.
  Show(Dot::Casino, hasChallenge || hasSpin);
}

int NotifsManager::Recount(const Catalogue& catalogue) {
  const int count = catalogue.NewCount();
  // One catalogue may have several tabs, or none, in which case only the count is returned.
  for (auto [tab, end] = tabs.equal_range(&catalogue); tab != end; ++tab) ShowCount(*tab->second, count);
  return count;
}

int NotifsManager::CountDressing() {
  int count = 0;
  for (const Category category : allCategories) {
    if (HasBadge(category)) count += Recount((*wardrobe.dressing)[category]);
  }
  return count;
}

int NotifsManager::CountStalls() const {
  const Pet& pet = wardrobe.pet;
  int count = 0;
  for (int k = firstCountedStall; k <= lastCountedStall; ++k) {
    // The condition adds 1 or 0: a stall counts once its level is reached, for as long as its
    // stored value is 0. With stalls 2 to 6, the result is at most 5.
    count += pet.hub.loader.Level() >= pet.market->Stalls().at(k).levelRequired &&
             prefs.Int(fmt::format("Market{}_Notifs", k)) == 0;
  }
  return count;
}

int NotifsManager::Show(Badge badge, int count) {
  for (auto [label, end] = badges.equal_range(badge); label != end; ++label) ShowCount(*label->second, count);
  return count;
}

void NotifsManager::Show(Dot dot, bool on) {
  // The set is updated before the marks are visited, since they are lit from it.
  if (on) {
    due.insert(dot);
  } else {
    due.erase(dot);
  }
  for (const DotMark& mark : dots) {
    if (std::ranges::find(mark.kinds, dot) == mark.kinds.end()) continue;
    // A mark may stand for several kinds: one for the wheel and the achievements stays lit when
    // the wheel is used up but a challenge is still due.
    mark.object->SetActive(std::ranges::any_of(mark.kinds, [this](Dot kind) { return due.contains(kind); }));
  }
}

}  // namespace zib
