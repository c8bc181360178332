// The two buttons that make the pet hop, and the hands that teach them.
#pragma once

#include "minigames/carrothop/CarrotHopPlayerManager.h"

namespace zib {

class CarrotHopInputTouch : public Component {
 public:
  CarrotHopInputTouch(GamesState& state, CarrotHopGameManager& gameManager, CarrotHopPlayerManager& player,
                      Object& tutoLeft, Object& tutoRight)
      : state(state), gameManager(gameManager), player(player), tutoLeft(tutoLeft), tutoRight(tutoRight) {}

  void Press(Hop hop);

 private:
  void OnStart() override;
  void UpdateHints();

  GamesState& state;
  CarrotHopGameManager& gameManager;
  CarrotHopPlayerManager& player;
  Handle<Object> tutoLeft;
  Handle<Object> tutoRight;
};

}  // namespace zib
