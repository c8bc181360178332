// The player's settings, as the options screen changes them.
#pragma once

#include "engine/ui/Toggle.h"
#include "platform/Preferences.h"

namespace zib {

class OptionManager : public Component {
 public:
  OptionManager(Preferences& prefs, Toggle& soundButton) : prefs(prefs), soundButton(soundButton) {}

  void MuteSound();

 private:
  void OnStart() override { soundButton->SetOn(!IsMuted()); }

  bool IsMuted() const { return prefs.Int("Mute") == 1; }

  Preferences& prefs;
  Handle<Toggle> soundButton;
};

}  // namespace zib
