// Keeps the pet in one place on the screen by moving the staircase and the scenery past it.
#pragma once

#include "minigames/parts/ScrollingLayer.h"

namespace zib {

class CarrotHopMainCameraManager : public Component {
 public:
  // Its own object is what the opening zoom scales. `stairs` comes with its origin where the pet is to be
  // seen.
  CarrotHopMainCameraManager(Object& stairs, std::vector<Handle<ScrollingLayer>> layers, float animTime)
      : stairs(stairs), layers(std::move(layers)), focus(stairs.position), animTime(animTime) {}

  // Follows the pet to that place on the staircase.
  void UpdatePos(Vec2 finalPos);

 private:
  void OnStart() override;
  void LookAt(Vec2 place);
  void SetZoom(float zoom);

  Handle<Object> stairs;
  std::vector<Handle<ScrollingLayer>> layers;
  Vec2 focus;
  float animTime;
};

}  // namespace zib
