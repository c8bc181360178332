/*
 * Keeps the switches in step with the saved flags, where 1 means muted or reminders wanted and any
 * other number means the opposite.
 */
#include "shell/OptionManager.h"

#include "engine/Engine.h"
#include "shell/Controller.h"

namespace zib {

void OptionManager::Init() {
  soundButton->SetOn(!IsMuted());
  notificationButton->SetOn(WantsReminders());
}

void OptionManager::MuteSound() {
  const bool mute = !IsMuted();
  shell.prefs.SetInt("Mute", mute);
  soundButton->SetOn(!mute);
  // The pause must be lifted before the pop is played, or the player would not hear the sound come
  // back.
  GetEngine().audio.SetPaused(mute);
  // The switch clicked while the game was still silent.
  if (!mute) GetEngine().audio.Play("Ui/pop");
}

void OptionManager::Notification() {
  shell.prefs.SetInt("Notifications", !WantsReminders());
  notificationButton->SetOn(WantsReminders());
}

void OptionManager::NotificationValue() {
  notificationButton->SetOn(WantsReminders());
  WantsReminders() ? shell.controller->NotificationStart() : shell.controller->NotificationStop();
}

void OptionManager::Facebook() {
  shell.links.Open(shell.settings.links.social);
  shell.prefs.SetInt("like", 1);
}

}  // namespace zib
