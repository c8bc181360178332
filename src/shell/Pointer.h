// An arrow or a hand that keeps to the thing it points at, and is seen only while that thing is.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Touch.h"

namespace zib {

class Pointer : public Component {
 public:
  Pointer(Object& target, Object& look) : target(target), look(look) {}

  // Seen now, or about to be.
  bool IsPointing() const { return IsLive() && IsTargetOffered(); }

 private:
  // The eye goes to what has just changed first, and then to the pointer.
  static constexpr float delay = 0.35f;

  // The target, or the button that it marks a spot on.
  const Button* TargetButton() const {
    if (const Button* button = target->Get<Button>()) return button;
    return target->Parent() ? target->Parent()->Get<Button>() : nullptr;
  }

  // A button under a panel is seen, but cannot be pressed.
  bool IsTargetOffered() const {
    if (!target || !target->IsActiveInHierarchy()) return false;
    const Button* button = TargetButton();
    return !button || Touch::Pick(GetScene().Root(), button->GetObject().WorldPosition()) == button;
  }

  void OnDisable() override {
    if (look) look->Hide();
  }

  void OnLateUpdate() override {
    if (!IsTargetOffered()) return look->Hide();
    GetObject().SetWorldPosition(target->WorldPosition());
    if (look->IsActive()) return;
    look->Show();
    PopIn(*look, delay);
  }

  Handle<Object> target;
  Handle<Object> look;
};

}  // namespace zib
