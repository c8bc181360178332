// A thing in the sky that the pet climbs past, the more slowly the smaller it is, and leaves behind for good.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace zib {

class CarrotHopParallaxSprite : public Component {
 public:
  void OnPlayerJump(float animTime, Vec2 distance) {
    Object& sprite = GetObject();
    if (!IsLive()) return;
    MoveTo(sprite, sprite.position - distance * sprite.scale.x,
           {.duration = animTime, .ease = Ease::OutQuad, .onComplete = [&sprite] {
              sprite.SetActive(sprite.position.x > -Display::width);
            }});
  }
};

}  // namespace zib
