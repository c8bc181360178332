#include "minigames/carrothop/CarrotHopMainCameraManager.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float openingZoom = 2.2f;
// From the pet to the point that the zoom holds still, which puts the pet in the middle of the close-up.
constexpr Vec2 zoomOffset{-130, 140};

}  // namespace

void CarrotHopMainCameraManager::OnStart() {
  SetZoom(openingZoom);
  Tween(GetObject(), TweenChannel::Scale, {.duration = 1, .ease = Ease::OutQuad, .delay = 0.2f},
        [this](float t) { SetZoom(Mix(openingZoom, 1.f, t)); });
}

void CarrotHopMainCameraManager::UpdatePos(Vec2 finalPos) {
  Tween(*stairs, TweenChannel::Position, {.duration = animTime, .ease = Ease::OutQuad},
        [this, from = focus - stairs->position, finalPos](float t) { LookAt(Mix(from, finalPos, t)); });
}

void CarrotHopMainCameraManager::LookAt(Vec2 place) {
  const Vec2 before = std::exchange(stairs->position, focus - place);
  for (const Handle<ScrollingLayer>& layer : layers) layer->ScrollBy(before.x - stairs->position.x);
}

void CarrotHopMainCameraManager::SetZoom(float zoom) {
  GetObject().scale = Vec2{zoom};
  GetObject().position = (focus + zoomOffset) * (1 - zoom);
}

}  // namespace zib
