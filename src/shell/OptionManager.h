// The player's settings, as the options screen changes them, and the pages that it leads to.
#pragma once

#include "engine/ui/Toggle.h"
#include "shell/Shell.h"

namespace zib {

class OptionManager : public Component {
 public:
  OptionManager(Shell& shell, Toggle& soundButton, Toggle& notificationButton)
      : shell(shell), soundButton(soundButton), notificationButton(notificationButton) {}

  void Init();
  void MuteSound();
  // The first flips the reminder setting, and the second applies it.
  void Notification();
  void NotificationValue();

  void Eula() { shell.links.Open(shell.settings.links.terms); }
  void Policy() { shell.links.Open(shell.settings.links.privacy); }
  void Facebook();

 private:
  void OnStart() override { Init(); }

  bool IsMuted() const { return shell.prefs.Int("Mute") == 1; }
  bool WantsReminders() const { return shell.prefs.Int("Notifications") == 1; }

  Shell& shell;
  Handle<Toggle> soundButton;
  Handle<Toggle> notificationButton;
};

}  // namespace zib
