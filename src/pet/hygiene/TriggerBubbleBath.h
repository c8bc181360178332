// The pet's body in the bath, as it meets the sponge and the shower.
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "pet/Pet.h"
#include "pet/hygiene/Foam.h"

namespace zib {

// The body is many small patches, so that rubbing to and fro makes one contact after another.
struct BathPatch {
  Handle<Collider2D> collider;
  Handle<Foam> foam;
};

struct BathWidgets {
  std::vector<BathPatch> patches;
  Handle<Particles> bubble;
  Handle<Particles> water;
  Handle<Particles> splash;
};

// The patches are on the pet only while this is live.
class TriggerBubbleBath : public Component {
 public:
  TriggerBubbleBath(Pet& pet, BathWidgets widgets) : pet(pet), widgets(std::move(widgets)) {}

 private:
  void OnCreate() override;
  void OnEnable() override { ShowPatches(true); }
  void OnDisable() override;
  void OnUpdate() override { BreakDrops(); }

  void Enter(const Contact2D& contact);
  void Stay(const Contact2D& contact, const BathPatch& patch);
  void Exit();
  void DisableBubble();
  void BreakDrops();
  void ShowPatches(bool on);

  Pet& pet;
  BathWidgets widgets;
};

}  // namespace zib
