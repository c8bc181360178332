// One of the catcher's falling items. Caught or missed, it comes back from the top.
#pragma once

#include "engine/physics/RigidBody2D.h"
#include "minigames/parts/Prizes.h"

namespace zib {

class BlockyScore : public Component {
 public:
  // The name of the basket's opening.
  static constexpr std::string_view cap = "Sprite - panier Cap";

  BlockyScore(Prize prize, RigidBody2D& body, Random& random)
      : prize(std::move(prize)), body(body), random(random) {}

  // Lets go of it, from so far up that the items arrive one by one.
  void Drop();
  void Respawn();

  const Prize prize;
  Signal<> reachedBasket;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void PlaceBelow(int ceiling);

  RigidBody2D& body;
  Random& random;
};

}  // namespace zib
