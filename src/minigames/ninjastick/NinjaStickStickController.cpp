/*
 * Grows the stick between `ToScale` and `StopScale`, then turns the pivot and raises `laid` once
 * the stick is flat. The length outlives the growth, since `TipX` needs it for the walk, and lasts
 * until `Reset`.
 */
#include "minigames/ninjastick/NinjaStickStickController.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float turnTime = 0.25f;
// Lays the upright stick to the right, which is why `TipX` adds the length to the pivot's x.
constexpr float flat = -90;
constexpr float hanging = -180;

}  // namespace

void NinjaStickStickController::ToScale() {
  Reset();
  isScaling = true;
}

void NinjaStickStickController::OnUpdate() {
  if (!isScaling) return;
  SetLength(length + growth * DeltaTime());
  sound.Play("stickGrow");
}

void NinjaStickStickController::StopScale() {
  isScaling = false;
  sound.Play("stickRotation");
  RotateTo(GetObject(), flat, {.duration = turnTime, .ease = Ease::InQuad, .onComplete = [this] {
                                 sound.Play("stickEnd");
                                 laid.Raise();
                               }});
}

void NinjaStickStickController::Fall() {
  RotateTo(GetObject(), hanging, {.duration = turnTime, .ease = Ease::InQuad});
}

void NinjaStickStickController::Reset() {
  isScaling = false;
  GetObject().rotation = 0;
  SetLength(0);
}

// The cane slides out tip first, so that its joints keep their shape.
void NinjaStickStickController::SetLength(float newLength) {
  length = newLength;
  // With a cane of 1100, a length of 275 lifts it by 275 and fills a quarter of it. Past 1100 the
  // cane rises no further, but `length` and `TipX` go on growing.
  cane->GetObject().position.y = std::min(length, caneLength);
  cane->SetFillAmount(length / caneLength);
}

}  // namespace zib
