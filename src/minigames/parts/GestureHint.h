// A hand that shows, over and over and without a word, how a game is played. Hide its object to dismiss it.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

enum class Gesture { Tap, Hold, Swipe, Drag };

class GestureHint : public Component {
 public:
  GestureHint(Gesture gesture, Vec2 travel, Object& hand, Object& ripple)
      : travel(travel), gesture(gesture), hand(hand), ripple(ripple) {}

  // How far a swipe or a drag goes from the object's place. A drag comes back; a swipe lets go.
  Vec2 travel;

 private:
  void OnEnable() override { time = 0; }
  void OnLateUpdate() override;

  Gesture gesture;
  Handle<Object> hand;
  Handle<Object> ripple;
  float time = 0;
};

}  // namespace zib
