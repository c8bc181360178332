// The cake in the living room that keeps the diamonds of every fifth level until the player opens it.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Particles.h"
#include "pet/Pet.h"

namespace zib {

struct GiftWidgets {
  Handle<ClipPlayer> giftAnimation;
  Handle<Label> diamondsLabel;
  Handle<Particles> burst;
  // Its parent during a ceremony.
  Handle<Object> beforePodium;
};

class LevelGift : public Component {
 public:
  LevelGift(Pet& pet, GiftWidgets widgets) : pet(pet), widgets(std::move(widgets)) {}

  // A cake that is not out yet comes with the next home scene.
  void Fill(int diamonds);
  void OpenGift();
  // Brings it out for a growth ceremony, which is before it is filled.
  void Present();
  void ReturnToLivingRoom();

 private:
  void OnStart() override;

  int Diamonds() const;
  void Show(int diamonds, float speed);
  void ShowAmount(int diamonds);
  Object& Cake() const { return widgets.giftAnimation->GetObject(); }

  Pet& pet;
  GiftWidgets widgets;
};

}  // namespace zib
