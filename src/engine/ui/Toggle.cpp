/*
 * Slides the knob and fades the on track over the same time, which is zero while the component is
 * not live.
 */
#include "engine/ui/Toggle.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float slideTime = 0.18f;

}  // namespace

void Toggle::SetOn(bool on) {
  const TweenDef slide{.duration = IsLive() ? slideTime : 0, .ease = Ease::OutBack};
  MoveTo(*knob, {on ? -offAt.x : offAt.x, offAt.y}, slide);
  FadeTo(*onTrack, on ? 1 : 0, {.duration = slide.duration});
}

}  // namespace zib
