// What follows the tutorial: hints that stay until they are used once, and the question about reminders.
#pragma once

#include "pet/Pet.h"

namespace zib {

class TutoHints : public Component {
 public:
  TutoHints(Shell& shell, Object& notifsMenu) : shell(shell), notifsMenu(notifsMenu) {}

  // Each is called by the control that its hint points at.
  void TutorialGame();
  void TutorialShop() { Use(tutorialShop, "TutoShop"); }
  void TutorialCity();
  void TutorialCityMenu() { Use(tutorialCityMenu, "TutoCityMenu"); }
  void TutorialCityMenuEnable();

  // Asks at most once, and not a player who has reminders already.
  void NotifsAsk();
  void NotifsYes() { Answer(true); }
  void NotifsNo() { Answer(false); }

  // Given before the scene starts; a hint that is not given is not shown.
  Handle<Object> tutorialGame, tutorialShop, tutorialCity, tutorialCityMenu;

 private:
  void OnStart() override;

  bool IsUsed(std::string_view key) const { return shell.prefs.Int(key) == 1; }
  void Use(const Handle<Object>& hint, std::string_view key);
  void ShowShopHint();
  void Answer(bool wantsReminders);

  Shell& shell;
  Handle<Object> notifsMenu;
};

}  // namespace zib
