/*
 * Shows each hint until its control has been used, and remembers that in the preferences. The
 * shop's hint waits for the game's, and the city menu's for the city's.
 */
#include "pet/tutorial/TutoHints.h"

#include "shell/Controller.h"

namespace zib {
namespace {

constexpr float cityMenuDelay = 4;

void SetShown(const Handle<Object>& hint, bool on) {
  if (hint) hint->SetActive(on);
}

}  // namespace

void TutoHints::OnStart() {
  SetShown(tutorialGame, !IsUsed("TutoGame"));
  ShowShopHint();
  SetShown(tutorialCity, !IsUsed("TutoCity"));
}

void TutoHints::Use(const Handle<Object>& hint, std::string_view key) {
  SetShown(hint, false);
  shell.prefs.SetInt(key, 1);
}

void TutoHints::TutorialGame() {
  Use(tutorialGame, "TutoGame");
  ShowShopHint();
}

void TutoHints::ShowShopHint() { SetShown(tutorialShop, IsUsed("TutoGame") && !IsUsed("TutoShop")); }

void TutoHints::TutorialCity() {
  Use(tutorialCity, "TutoCity");
  // The wait is not saved, so after a restart this hint returns only when the city is used again.
  After("TutorialCityMenuEnable", cityMenuDelay, [this] { TutorialCityMenuEnable(); });
}

void TutoHints::TutorialCityMenuEnable() {
  SetShown(tutorialCityMenu, IsUsed("TutoCity") && !IsUsed("TutoCityMenu"));
}

void TutoHints::NotifsAsk() {
  if (shell.prefs.Int("NotifsAsk") != 0 || shell.prefs.Int("Notifications") != 0) return;
  // Saved before the menu is shown, so closing the game without an answer does not bring the
  // question back.
  shell.prefs.SetInt("NotifsAsk", 1);
  shell.controller->Notifs();
  notifsMenu->Show();
}

void TutoHints::Answer(bool wantsReminders) {
  notifsMenu->Hide();
  shell.prefs.SetInt("Notifications", wantsReminders);
}

}  // namespace zib
