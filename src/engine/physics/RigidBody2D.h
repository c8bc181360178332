// A collider that falls, bounces and rolls, and takes its object along. Placing the object moves it there at
// once.
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"

namespace zib {

// All of it can be changed at any time, and is kept while the body is hidden.
struct RigidBody2DDef {
  // In units of the physics space a second.
  Vec2 velocity{0};
  // Degrees a second, counter-clockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float angularDrag = 0.05f;
  bool isRotationFrozen = false;
  // Goes only where its object is put, and loses its motion.
  bool isKinematic = false;
};

// Like any collider it is a trigger, and falls through everything, unless its shape says otherwise.
class RigidBody2D : public Collider2D, public RigidBody2DDef {
 public:
  explicit RigidBody2D(const Collider2DDef& shape, const RigidBody2DDef& motion = {})
      : Collider2D(shape), RigidBody2DDef(motion) {}

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Acts for one step.
  void AddForce(Vec2 force) { AddImpulse(force * Scene::fixedStep); }
  void Stop() {
    velocity = Vec2{0};
    angularVelocity = 0;
  }
};

}  // namespace zib
