/*
 * Maps the finger's place along the track to a value and puts the knob where that value says.
 * Presses and drags both end in SetValue, which raises `changed` even if the value is the same.
 */
#include "engine/ui/Slider.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace zib {
namespace {

constexpr float heldScale = 1.18f;

}  // namespace

Slider::Slider(float length, Object& knob)
    : TouchArea({.size = {length + Button::leastSize, Button::leastSize}, .takesDrags = true}),
      length(length),
      knob(knob) {
  SetValue(0);
}

void Slider::OnCreate() {
  dragged.Connect([this](Vec2) { FollowFinger(); });
  pressed.Connect([this](bool isDown) {
    ScaleTo(*knob, Vec2{isDown ? heldScale : 1}, {.duration = 0.15f, .ease = Ease::OutBack});
    if (!isDown) return;
    GetEngine().audio.Play("Ui/click");
    FollowFinger();
  });
}

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  knob->position.x = (value - 0.5f) * length;
  changed.Raise();
}

void Slider::FollowFinger() {
  // On a track of 400, a finger at local x 100 gives 100 / 400 + 0.5 = 0.75.
  SetValue((GetObject().ToWorld().Inverse() * GetEngine().touch.Position()).x / length + 0.5f);
}

}  // namespace zib
