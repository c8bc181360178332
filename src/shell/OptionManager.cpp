#include "shell/OptionManager.h"

#include "engine/Engine.h"

namespace zib {

void OptionManager::MuteSound() {
  const bool mute = !IsMuted();
  prefs.SetInt("Mute", mute);
  soundButton->SetOn(!mute);
  GetEngine().audio.SetPaused(mute);
  // The switch clicked while the game was still silent.
  if (!mute) GetEngine().audio.Play("Ui/pop");
}

}  // namespace zib
