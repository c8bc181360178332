// While a food item is dragged, the pet is eager, and of all its zones only the mouth takes a touch.
#pragma once

#include "pet/Pet.h"

namespace zib {

class DragEat : public Component {
 public:
  DragEat(Pet& pet, TouchArea& item) : pet(pet), item(item) {}

 private:
  void OnEnable() override;
  // An item that is taken from the finger is never released.
  void OnDisable() override { Release(); }

  void Drag();
  void Release();

  Pet& pet;
  Handle<TouchArea> item;
  bool wasDragging = false;
};

}  // namespace zib
