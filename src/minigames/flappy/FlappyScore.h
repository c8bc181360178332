// What the flying pet meets: a diamond pays, and a pipe, the floor or the ceiling ends the run.
#pragma once

#include "minigames/flappy/Flappy.h"

namespace zib {

class FlappyScore : public Component {
 public:
  // The names of the colliders' objects. The floor and the ceiling count as pipes.
  static constexpr auto pipeName = "Sprite - pipe";
  static constexpr auto diamondName = "Sprite - diamond";
  static constexpr auto labelName = "Label - +1";

  FlappyScore(MiniGame& game, Flappy& flappy, Object& mainCamera)
      : game(game), flappy(flappy), mainCamera(mainCamera) {}

 private:
  void OnCreate() override;
  void Leave(const Contact2D& contact);
  void Touch(const Contact2D& contact);

  MiniGame& game;
  Flappy& flappy;
  Handle<Object> mainCamera;
};

}  // namespace zib
