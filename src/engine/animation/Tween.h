// Moves a value of an object over time. A tween ends with its object, and replaces one of the same channel.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

namespace zib {

enum class TweenChannel { Position, Rotation, Scale, Alpha, Color, Other };

struct TweenDef {
  enum class Repeat { Once, Loop, PingPong };

  float duration = 0;
  Ease ease = Ease::Linear;
  float delay = 0;
  Repeat repeat = Repeat::Once;
  bool ignoresTimeScale = false;
  std::function<void()> onComplete;
};

// Calls `apply` once a frame with the eased progress.
void Tween(Object& object, TweenChannel channel, TweenDef def, std::function<void(float)> apply);
void StopTween(Object& object, TweenChannel channel);
void StopTweens(Object& object);

void MoveTo(Object& object, Vec2 position, TweenDef def);
void RotateTo(Object& object, float degrees, TweenDef def);
void ScaleTo(Object& object, Vec2 scale, TweenDef def);
void FadeTo(Object& object, float alpha, TweenDef def);

}  // namespace zib
