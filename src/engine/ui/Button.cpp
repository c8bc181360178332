/*
 * Sinks the face at once when a finger presses and lets it spring back when the press ends.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr Vec2 sunkScale{0.94f, 0.9f};
constexpr float riseTime = 0.22f;

}  // namespace

// A small button still takes touches over at least 88 units each way: 60 by 120 becomes 88 by 120.
Button::Button(Vec2 size, Object& face)
    : TouchArea({.size = {std::max(size.x, leastSize), std::max(size.y, leastSize)}}), face(face) {}

void Button::OnCreate() {
  pressed.Connect([this](bool isDown) { isDown ? Sink() : Rise(); });
}

void Button::Sink() {
  // A rise still under way would go on writing over the sunk scale.
  StopTween(*face, TweenChannel::Scale);
  face->scale = sunkScale;
  GetEngine().audio.Play(sound);
}

void Button::Rise() {
  ScaleTo(*face, Vec2{1}, {.duration = riseTime, .ease = Ease::OutBack, .ignoresTimeScale = true});
}

}  // namespace zib
