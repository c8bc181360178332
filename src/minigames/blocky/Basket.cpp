/*
 * Turns the finger's place into a target, then eases the carrier towards it each frame and leans
 * the pet as it runs. The wicker is set on the pet's head in the late update, and catches fill its
 * places in turn until a spill empties them.
 */
#include "minigames/blocky/Basket.h"

#include "engine/animation/Tween.h"
#include "minigames/parts/WhenDown.h"

namespace zib {
namespace {

constexpr float reach = 280;
// The share of the way to the finger that it would cover in a second.
constexpr float eagerness = 18;
// Degrees at full speed.
constexpr float greatestLean = 12;
constexpr Vec2 squashed{1.14f, 0.8f};

}  // namespace

void Basket::OnCreate() {
  const auto aim = [this] { target = std::clamp(GetEngine().touch.Position().x, -reach, reach); };
  area.pressed.Connect(*this, WhenDown(aim));
  area.dragged.Connect(*this, [aim](Vec2 /*movement*/) { aim(); });
}

void Basket::OnUpdate() {
  // At 60 frames a second the share is 0.3; a frame longer than 1/18 s gives 1, so it can't
  // overshoot.
  const float share = Clamp01(eagerness * DeltaTime());
  const float stride = speed * DeltaTime();
  float& x = GetObject().position.x;
  // The wanted speed as a share of full speed, free of the frame's length.
  const float pace = std::clamp((target - x) * eagerness / speed, -1.f, 1.f);
  x += std::clamp((target - x) * share, -stride, stride);
  float& lean = pet.GetObject().rotation;
  lean = Mix(lean, -greatestLean * pace, share);
}

void Basket::OnLateUpdate() {
  widgets.wicker->SetWorldPosition(pet.rig.tuft->WorldPosition());
  widgets.wicker->rotation = -pet.GetObject().rotation / 2;
}

void Basket::Keep(std::string picture) {
  // With five places, the sixth catch takes the first one again.
  Image& place = *widgets.heap[kept++ % widgets.heap.size()];
  place.SetPicture(std::move(picture));
  place.GetObject().Show();
  PopIn(place.GetObject());
  Bounce();
}

void Basket::Spill() {
  for (const Handle<Image>& place : widgets.heap) place->GetObject().Hide();
  kept = 0;
  Bounce();
}

void Basket::Bounce() {
  widgets.wicker->scale = squashed;
  ScaleTo(*widgets.wicker, Vec2{1}, {.duration = 0.5f, .ease = Ease::OutElastic});
}

}  // namespace zib
