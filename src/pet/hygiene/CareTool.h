// A sponge, shower, brush or laser, which works for as long as a finger holds it.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/TouchArea.h"

namespace zib {

// The objects by which the pet knows what touches it.
namespace tool {
inline constexpr std::string_view sponge = "Collider - Sponge";
inline constexpr std::string_view shower = "Collider - Shower";
inline constexpr std::string_view water = "Particle - Shower";
inline constexpr std::string_view brush = "Collider - Brush";
inline constexpr std::string_view laser = "Collider - Laser";
}  // namespace tool

class CareTool : public Component {
 public:
  // `animation` and `sound`, if any, take the tool up; `collider` is shown while it is held.
  CareTool(TouchArea& grip, ClipPlayer& animation, Object& collider, std::string sound)
      : grip(grip), animation(animation), collider(collider), sound(std::move(sound)) {}

  TouchArea& Grip() const { return *grip; }

  // Also raised, with false, when its page closes under the finger.
  Signal<bool> held;

 private:
  void OnCreate() override {
    grip->pressed.Connect(*this, [this](bool isDown) { SetHeld(isDown); });
  }
  void OnDisable() override { SetHeld(false); }

  void SetHeld(bool on) {
    if (on == collider->IsActive()) return;
    animation->Play({.speed = on ? 1.f : -1.f});
    collider->SetActive(on);
    if (on && !sound.empty()) GetEngine().audio.Play(sound);
    held.Raise(on);
  }

  Handle<TouchArea> grip;
  Handle<ClipPlayer> animation;
  Handle<Object> collider;
  std::string sound;
};

}  // namespace zib
