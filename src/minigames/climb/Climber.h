// How the pet moves on the trunk: it hops to a side, and tumbles off.
#pragma once

#include "engine/render/Particles.h"
#include "minigames/climb/Trunk.h"
#include "minigames/frame/GamePet.h"

namespace zib {

class Climber {
 public:
  // From the middle of the trunk to the pet.
  static constexpr float grip = 140;

  // `holder` is at the pet's middle, and rests at the origin of its parent.
  Climber(Object& holder, GamePet& pet, Particles& leaves) : pet(pet), holder(holder), leaves(leaves) {}

  // On the ground, in front of the trunk.
  void Stand();
  void Hop(Side side, float duration);
  void Fall(Side side);
  Vec2 WorldPosition() const { return holder.WorldPosition(); }

  GamePet& pet;

 private:
  Object& holder;
  Particles& leaves;
};

}  // namespace zib
