// Bullet's body for one live collider, kept in step with its object. Only the physics itself includes this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "engine/physics/RigidBody3D.h"

namespace zib {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

class Body3D {
 public:
  Body3D(btDiscreteDynamicsWorld& world, Collider3D& collider, std::uint64_t id);
  ~Body3D() { world.removeRigidBody(&body); }

  static Body3D& Of(const btCollisionObject& object) {
    return *static_cast<Body3D*>(object.getUserPointer());
  }

  // Takes over whatever the game has done to the object.
  void Follow();
  void BeginStep();
  void EndStep();
  // Puts a moving body's object that share of the way through the last step.
  void ShowAt(float share);

  const btConvexShape& Shape() const { return *shape; }
  // Whether a character has to go round it.
  bool IsObstacle() const { return isObstacle; }

  Collider3D& collider;
  const std::uint64_t id;
  btRigidBody body{0, nullptr, nullptr};

 private:
  struct Pose {
    Vec3 position{0};
    Quat turn{1, 0, 0, 0};
  };

  float Mass() const { return rigid && !rigid->isKinematic ? rigid->mass : 0; }
  void Rebuild(Vec3 newScale);
  void Place();

  btDiscreteDynamicsWorld& world;
  Transform3D& transform;
  RigidBody3D* rigid;
  bool isObstacle;
  // In place, so that a rebuild allocates nothing (which also keeps the analyser from misreading Bullet's
  // aligned delete); `shape` is the one in use.
  std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> shapes;
  btConvexShape* shape = nullptr;
  Vec3 scale{1};
  float mass = 0;
  // Of the object, before and after the last step.
  Pose previous, current;
  // Where the object was last seen or put, which shows what the game has changed since.
  std::optional<Mat4> shown;
};

}  // namespace zib
