// The shower head, whose water runs for as long as it is held.
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "pet/Pet.h"

namespace zib {

class TriggerShower : public Component {
 public:
  TriggerShower(Pet& pet, Particles& showerParticle, Collider2D& water)
      : pet(pet), showerParticle(showerParticle), water(water) {}

  void OnPress(bool isShower);

 private:
  void OnCreate() override { water->SetEnabled(false); }

  Pet& pet;
  Handle<Particles> showerParticle;
  Handle<Collider2D> water;
};

}  // namespace zib
