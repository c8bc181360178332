// One floating stone of the staircase, which drops away once the pet has hopped off it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "minigames/carrothop/Staircase.h"

namespace zib {

class CarrotHopPlatformLogic : public Component {
 public:
  CarrotHopPlatformLogic(Object& coins, Object& clock) : coins(coins), clock(clock) {}

  void Place(int newStep, Vec2 at, Random& random);
  // Takes what lies on it.
  Pickup Collect();
  void DoMove();
  void Retire();

  int Step() const { return step; }
  bool IsStanding() const { return IsLive() && !isFalling; }

  // It is out of play, and free to be placed again.
  Signal<> retired;

 private:
  void OnUpdate() override;
  void SetPickup(Pickup newPickup);

  Handle<Object> coins;
  Handle<Object> clock;
  Pickup pickup = Pickup::None;
  int step = 0;
  bool isFalling = false;
};

}  // namespace zib
