#include "pet/food/DragEat.h"

#include "pet/AnimationManager.h"

namespace zib {
namespace {

constexpr float eagerBelow = 1;

}  // namespace

void DragEat::OnEnable() {
  item->dragged.Connect(WhileLive(), [this](Vec2) { Drag(); });
  item->pressed.Connect(WhileLive(), [this](bool isDown) {
    if (!isDown) Release();
  });
}

void DragEat::Drag() {
  pet.animation->FoodContainer().SetEnabled(true);
  if (pet.state.needs.foodNow < eagerBelow) pet.animation->Exciting();
  pet.animation->DisableAnimationCollider();
  if (!std::exchange(wasDragging, true)) pet.foodHeld.Raise(true);
}

// The drop comes after this, but its target was picked while the mouth still took it.
void DragEat::Release() {
  if (!std::exchange(wasDragging, false) || !pet.animation) return;
  pet.animation->FoodContainer().SetEnabled(false);
  pet.animation->ExcitingEnd();
  if (!pet.animation->IsGrowing()) pet.animation->EnableAnimationCollider();
  pet.foodHeld.Raise(false);
}

}  // namespace zib
