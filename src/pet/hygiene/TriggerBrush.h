// One brushing zone of the open mouth. Its name tells its row, and a row is finished on a "Right" one.
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "pet/hygiene/Foam.h"
#include "pet/hygiene/TeethManager.h"

namespace zib {

struct BrushZone {
  Handle<Collider2D> collider;
  Handle<Foam> foam;
  Handle<Particles> bubble;
  Handle<Particles> shine;
};

class TriggerBrush : public Component {
 public:
  TriggerBrush(Pet& pet, BrushZone zone) : pet(pet), zone(std::move(zone)) {}

 private:
  void OnCreate() override;

  bool IsNamed(std::string_view word) const { return GetObject().name.find(word) != std::string::npos; }
  TeethRow Row() const { return IsNamed("Up") ? TeethRow::Upper : TeethRow::Lower; }
  void Enter(const Contact2D& contact);
  void CheckReward();
  void Shine();

  Pet& pet;
  BrushZone zone;
  bool isRewarded = false;
};

}  // namespace zib
