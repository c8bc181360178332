// The pet with the basket on its head: runs after the finger, and keeps the last few catches on show.
#pragma once

#include "minigames/frame/GamePet.h"

namespace zib {

struct BasketWidgets {
  // What is seen of the basket; it rides on the pet's head.
  Handle<Object> wicker;
  // The places in it, filled in turn.
  std::vector<Handle<Image>> heap;
};

class Basket : public Component {
 public:
  Basket(GamePet& pet, TouchArea& area, BasketWidgets widgets, float speed)
      : pet(pet), area(area), widgets(std::move(widgets)), speed(speed) {}

  void Keep(std::string picture);
  void Spill();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Bounce();

  GamePet& pet;
  TouchArea& area;
  BasketWidgets widgets;
  float speed;
  float target = 0;
  std::size_t kept = 0;
};

}  // namespace zib
