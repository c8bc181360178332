// The two buttons that make the pet hop, and the hands that teach them.
#pragma once

#include "minigames/carrothop/CarrotHopPlayerManager.h"

namespace zib {

class CarrotHopInputTouch : public Component {
 public:
  CarrotHopInputTouch(CarrotHopGameManager& gameManager, CarrotHopPlayerManager& player, Object& tutoLeft,
                      Object& tutoRight)
      : gameManager(gameManager), player(player), tutoLeft(tutoLeft), tutoRight(tutoRight) {}

  void Press(Hop hop) {
    gameManager.OnTouchScreen();
    player.DoMove(hop);
  }

 private:
  void OnStart() override {
    player.jumped.Connect(*this, [this](Vec2) {
      tutoLeft->Hide();
      tutoRight->SetActive(gameManager.IsBeforeFirstGap(player.Step()));
    });
  }

  CarrotHopGameManager& gameManager;
  CarrotHopPlayerManager& player;
  Handle<Object> tutoLeft;
  Handle<Object> tutoRight;
};

}  // namespace zib
