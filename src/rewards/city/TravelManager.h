// Sells trips at a price that rises and returns to free, and turns the likes given into likes received.
#pragma once

#include "engine/core/Random.h"
#include "rewards/ExitPoints.h"
#include "rewards/missions/MissionsManager.h"
#include "shell/Countdown.h"
#include "shell/SignInWait.h"

namespace zib {

inline constexpr std::string_view visitScene = "Visit_Player";

struct LikeDraw {
  // Most days add a few likes, and rare days very many.
  int Gain(Random& random) const;

  // The time away, in the draw's own units.
  float away = 0;
  int given = 0;
  int boost = 0;
};

struct TravelWidgets {
  Handle<Object> noDiamonds;
  Handle<Object> noInternet;
  // The two ways out: with the likes' mission to claim, and without.
  Handle<Object> missionDoneMenu;
  Handle<Object> bonusQuitMenu;
  // The price beside a diamond, or the word for free across the whole tag.
  Handle<Label> travelPrice;
  Handle<Object> priceTag;
  Handle<Object> freeTag;
  Handle<Label> likeLabel;
  Handle<Label> likeBonusLabel;
  Handle<Label> travelTimer;
  // The countdown's strip, which has nothing to say while the trip is free.
  Handle<Object> nextFree;
  Handle<Dialog> bonusMenu;
};

class TravelManager : public Component {
 public:
  TravelManager(Wardrobe& wardrobe, MissionsManager& missions, const Data& tuning);

  // Fills the trip screen as it opens.
  void Init(TravelWidgets screen);
  // Charges the trip and answers true, if the balance covers it.
  [[nodiscard]] bool Travel();
  void ShowLeaderBoars();
  void TravelExit();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void LikeAlgorythm();
  void AnnounceLikes();
  void TravelTimer();
  void ShowOffer();

  Wardrobe& wardrobe;
  Pet& pet;
  Preferences& prefs;
  MissionsManager& missions;
  const int resetTime;
  const float likeTimeUnit;
  ExitPoints points;
  SignInWait signIn;
  Countdown timer;
  // None while the screen is closed.
  std::optional<TravelWidgets> widgets;
  int travelCount = 0;
  int likeGet = 0;
};

}  // namespace zib
