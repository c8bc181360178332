/*
 * A single count is the price of a trip: a paid trip raises it by one diamond, and the end of the
 * countdown returns it to zero. On a new day outside the tutorial, the time away and the likes
 * given are drawn into likes received, and the gain waits in the preferences until the trip screen
 * can announce it. Init takes the screen's widgets, a repeating timer refreshes them, and
 * TravelExit lets them go.
 */
#include "rewards/city/TravelManager.h"

#include "engine/Engine.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

constexpr int likeMission = 13;
constexpr int largestDivisor = 3;
constexpr std::string_view likeLeaderboard = "leaderboard_tumbit_like";

}  // namespace

int LikeDraw::Gain(Random& random) const {
  const float drawn = random.Float(0, away);
  // With `away` at 6, a draw of 2 gives a luck of 3, and a draw close to zero a huge one; zero
  // itself must not divide. If 5 likes given return 5 and the divisor is 2, the sum of 8 becomes
  // 4, and a boost draw of 2 makes it 6.
  const float luck = drawn == 0 ? 0 : away / drawn;
  // Widened before multiplying, since the product can outgrow an int.
  const auto returned = static_cast<float>(std::int64_t{given} * random.Int(0, given));
  const auto divisor = static_cast<float>(random.Int(1, largestDivisor + 1));
  return SaturatingAdd(SaturateToInt((luck + returned) / divisor), random.Int(0, boost));
}

TravelManager::TravelManager(Wardrobe& wardrobe, MissionsManager& missions, const Data& tuning)
    : wardrobe(wardrobe),
      pet(wardrobe.pet),
      prefs(pet.shell.prefs),
      missions(missions),
      resetTime(tuning["resetTime"].Int(1)),
      likeTimeUnit(tuning["likeTimeUnit"].Positive()),
      points(pet, tuning["points"].Int(0)),
      signIn(pet.shell),
      timer(pet.shell, "Travel_Timer") {}

void TravelManager::OnCreate() {
  // Leaving for a game or a visit stops the countdown as going to the background does.
  pet.hub.loader.gameLoading.Connect(*this, [this] { OnPause(true); });
}

void TravelManager::OnStart() {
  travelCount = std::max(prefs.Int("TravelCount"), 0);
  likeGet = std::max(prefs.Int("Travel_Like_Get"), 0);
  if (pet.shell.newDay && !pet.shell.isTutoEnable) LikeAlgorythm();
  timer.Resume(resetTime);
  missions.Travel();
  Every("TravelTimer", 0, 1, [this] { TravelTimer(); });
}

void TravelManager::OnPause(bool paused) {
  // Coming back runs OnStart again, which must not happen ahead of the first start.
  if (!IsStarted()) return;
  paused ? timer.Save() : OnStart();
}

void TravelManager::LikeAlgorythm() {
  const LikeDraw draw{.away = pet.shell.timeDiff / likeTimeUnit,
                      .given = prefs.Int("Travel_Like_Give"),
                      .boost = SaturateToInt(pet.state.level.boost)};
  const int before = likeGet;
  likeGet = SaturatingAdd(likeGet, draw.Gain(GetEngine().random));
  if (likeGet > before) prefs.SetInt("Travel_Like_Bonus", likeGet - before);
  prefs.SetInt("Travel_Like_Give", 0);
  prefs.SetInt("Travel_Like_Get", likeGet);
  wardrobe.notifs->InitTravelNotifs();
}

void TravelManager::Init(TravelWidgets screen) {
  widgets = std::move(screen);
  const bool canClaim = likeGet >= missions.missions[likeMission].threshold && !missions.IsDone(likeMission);
  widgets->missionDoneMenu->SetActive(canClaim);
  widgets->bonusQuitMenu->SetActive(!canClaim);
  ShowOffer();
  AnnounceLikes();
}

void TravelManager::AnnounceLikes() {
  const int likeBonus = prefs.Int("Travel_Like_Bonus");
  // Without a screen the bonus stays stored; with one it is cleared first, so it is announced
  // once.
  if (likeBonus <= 0 || !widgets) return;
  prefs.SetInt("Travel_Like_Bonus", 0);
  pet.hub.sound.Bonus();
  widgets->likeBonusLabel->SetText("+" + std::to_string(likeBonus));
  points.Earn();
  widgets->bonusMenu->Open();
}

void TravelManager::ShowOffer() {
  if (!widgets) return;
  widgets->travelPrice->SetNumber(travelCount);
  widgets->priceTag->SetActive(travelCount != 0);
  widgets->freeTag->SetActive(travelCount == 0);
  widgets->nextFree->SetActive(travelCount != 0);
  widgets->noDiamonds->SetActive(pet.hub.loader.Diamonds() < travelCount);
  widgets->noInternet->SetActive(!pet.shell.network.IsReachable());
  widgets->likeLabel->SetNumber(likeGet);
  widgets->travelTimer->SetText(timer.Text());
}

bool TravelManager::Travel() {
  // Trips cost 0, 1, then 2 diamonds and so on. A refused charge leaves the count as it was.
  if (!pet.hub.loader.SpendDiamonds(travelCount)) return false;
  prefs.Add("traveler", 1);
  travelCount = SaturatingAdd(travelCount, 1);
  prefs.SetInt("TravelCount", travelCount);
  TravelExit();
  return true;
}

void TravelManager::TravelTimer() {
  if (timer.IsOver()) {
    travelCount = 0;
    prefs.SetInt("TravelCount", 0);
    wardrobe.notifs->InitTravelNotifs();
    timer.Set(resetTime);
  } else {
    timer.Tick();
  }
  ShowOffer();
}

void TravelManager::ShowLeaderBoars() {
  signIn.Then([this] {
    pet.shell.gameServices.ReportScore(likeLeaderboard, likeGet);
    pet.shell.gameServices.ShowLeaderboard(likeLeaderboard);
  });
}

void TravelManager::TravelExit() {
  // With the widgets gone, the repeating timer no longer writes to a page that is closing.
  widgets.reset();
  points.Pay();
}

}  // namespace zib
