// The candies that have fallen through the ceiling into the jar, and the blast that throws them about.
#pragma once

#include "engine/physics/RigidBody2D.h"

namespace zib {

class CeilAndFloorControls : public Component {
 public:
  // Each force is the least and the greatest impulse along its axis.
  CeilAndFloorControls(Collider2D& ceil, Vec2 blowForceX, Vec2 blowForceY)
      : ceil(ceil), blowForceX(blowForceX), blowForceY(blowForceY) {}

  // It passes through everything until it has left the ceiling.
  void ActivateBelowCeil(RigidBody2D& body);
  void Blow();

  Signal<> blown;

 private:
  Handle<Collider2D> ceil;
  Vec2 blowForceX, blowForceY;
  std::vector<Handle<RigidBody2D>> nodes;
};

}  // namespace zib
