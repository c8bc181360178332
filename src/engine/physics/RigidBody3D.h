// A collider that falls, slides and tumbles about its centre, and takes its object along.
#pragma once

#include "engine/physics/Collider3D.h"
#include "engine/scene/Scene.h"

namespace zib {

// All of it can be changed at any time, and is kept while the body is hidden.
struct RigidBody3DDef {
  Vec3 velocity{0};
  // Degrees a second about the world's axes.
  Vec3 angularVelocity{0};
  float maxAngularVelocity = 400;
  float mass = 1;
  // The shares of its speed and of its spin that it loses in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  // Its constraints: the world's axes that it may move along and turn about, each 1 or 0.
  Vec3 freeToMove{1};
  Vec3 freeToTurn{1};
  // Goes only where its object is put, and loses its motion.
  bool isKinematic = false;
};

// Placing the object moves the body there at once; along the axes that were left alone it keeps its way.
class RigidBody3D : public Collider3D, public RigidBody3DDef {
 public:
  explicit RigidBody3D(const Collider3DDef& shape, const RigidBody3DDef& motion = {})
      : Collider3D(shape), RigidBody3DDef(motion) {}

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  // These two act for one step.
  void AddForce(Vec3 force) { AddImpulse(force * Scene::fixedStep); }
  void AddTorque(Vec3 more) { torque += more; }
  void ReleaseConstraints() { freeToMove = freeToTurn = Vec3{1}; }
  // As if it were new.
  void Reset(const RigidBody3DDef& motion) {
    RigidBody3DDef::operator=(motion);
    torque = Vec3{0};
  }

 private:
  friend class Body3D;

  Vec3 torque{0};
};

}  // namespace zib
