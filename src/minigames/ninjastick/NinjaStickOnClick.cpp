#include "minigames/ninjastick/NinjaStickOnClick.h"

namespace zib {

void NinjaStickOnClick::Press() {
  if (!IsReady()) return;
  isPlaying = true;
  stick.ToScale();
  tuto->Hide();
}

void NinjaStickOnClick::Release() {
  if (!std::exchange(isPlaying, false)) return;
  // A pause lets go with the finger still down, and that is no move.
  if (!GetEngine().touch.WentUp()) return stick.Reset();
  isRelease = true;
  stick.StopScale();
}

}  // namespace zib
