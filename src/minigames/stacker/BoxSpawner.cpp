/*
 * Sweeps the airship between two edges, leaning it into its way, and lets the crate go from
 * wherever it is.
 */
#include "minigames/stacker/BoxSpawner.h"

namespace zib {
namespace {

constexpr float sweepSpeed = 2 * Box::metre;
// Leaves room for the airship's hull.
constexpr float maxWidth = Display::width / 2 - 110;
constexpr float turnDelay = 1;
constexpr float lean = 3;
constexpr float leanRate = 6;
constexpr float reloadTime = 0.3f;

}  // namespace

void BoxSpawner::Load(const Box& next) {
  widgets.cargo->SetPicture(next.picture);
  PopIn(widgets.cargo->GetObject(), reloadTime);
}

void BoxSpawner::Release(Box& box) {
  box.Drop(Place());
  // An even chance either way, so the sweep may simply go on and is harder to foresee.
  After("Turn", turnDelay, [this] { movingRight = random.Int(0, 2) == 1; });
}

void BoxSpawner::OnUpdate() {
  float& x = GetObject().position.x;
  const float way = movingRight ? 1 : -1;
  // Multiplying by the direction tests both edges at once. After the flip the product is negative,
  // so it cannot flip straight back.
  if (x * way >= maxWidth)
    movingRight = !movingRight;
  else
    x += way * sweepSpeed * DeltaTime();
  float& tilt = widgets.airship->rotation;
  // Covers a tenth of the way in a frame of 1/60 second; the clamp stops a long frame from
  // overshooting.
  tilt = Mix(tilt, -way * lean, Clamp01(leanRate * DeltaTime()));
}

}  // namespace zib
