#include "minigames/carrothop/CarrotHopInputTouch.h"

namespace zib {

void CarrotHopInputTouch::OnStart() {
  player.jumped.Connect(*this, [this](Vec2) { UpdateHints(); });
}

void CarrotHopInputTouch::Press(Hop hop) {
  gameManager.OnTouchScreen();
  player.DoMove(hop);
}

// By the pet's step and not by a count of taps: one step early, the hint would lead into the sea.
void CarrotHopInputTouch::UpdateHints() {
  const std::optional<int> gap = gameManager.FirstGap();
  if (gap && player.Step() > *gap) state.hasPassedAGap = true;
  tutoLeft->Hide();
  tutoRight->SetActive(!state.hasPassedAGap && gap == player.Step() + 1);
}

}  // namespace zib
