// A scene's Bullet world: steps it after the fixed updates, and then tells the colliders of their new
// contacts.
#pragma once

#include <map>

#include "engine/physics/Collider3D.h"

namespace zib {

class Body3D;

struct Hit3D {
  Handle<Collider3D> collider;
  // Negative for the depth of an overlap.
  float distance;
  Vec3 point;
  // Out of the collider.
  Vec3 normal;
};

// Ask the scene for it: `scene.Shared<Physics3D>()`. The first collider to come alive makes it.
class Physics3D : public Component {
 public:
  Physics3D();
  ~Physics3D() override;

  // Every live collider on the way as it lies now, nearest first, but for those that hold the origin.
  std::vector<Hit3D> RayCastAll(Vec3 origin, Vec3 direction, float length);
  std::optional<Hit3D> RayCast(Vec3 origin, Vec3 direction, float length);

  Vec3 gravity{0, -9.81f, 0};

 private:
  friend class CharacterController;
  friend class Collider3D;

  // Each life of a collider has a new id. Contacts go in the order of these, so a replay meets the same
  // order.
  using Id = std::uint64_t;
  // With their impulses.
  using Contacts = std::map<std::pair<Id, Id>, float>;
  struct World;

  Id Add(Collider3D& collider);
  void Remove(Id id);
  // What is in a character's way.
  std::optional<Hit3D> DeepestOverlap(Id id);
  std::optional<Hit3D> Sweep(Id id, Vec3 direction, float length);

  void OnCreate() override;
  void OnUpdate() override;
  void FollowObjects();
  void Step();
  Contacts FindContacts();
  void Tell(Id id, Id other, float impulse);

  std::unique_ptr<World> world;
  std::map<Id, std::unique_ptr<Body3D>> bodies;
  Contacts contacts;
  Id lastId = 0;
  // How far the scene's time is past the last step.
  float sinceStep = 0;
};

}  // namespace zib
