// A scene's Box2D world: steps it after the fixed updates, and then tells the colliders of their contacts.
#pragma once

#include <map>
#include <memory>

#include "engine/physics/Body2D.h"

class b2World;

namespace zib {

struct Hit2D {
  Handle<Collider2D> collider;
  float distance;
};

// Ask the scene for it: `scene.Shared<Physics2D>()`. The first collider to come alive makes it. It takes no
// steps while none is live.
class Physics2D : public Component {
 public:
  Physics2D();
  ~Physics2D() override;

  // Simulates in the coordinates of `root`, which can then be moved, shaken and scaled as a camera would
  // without the bodies feeling it. Velocities, impulses, bounds and casts are in its units. Call it in the
  // set-up.
  void SetSpace(Object& root, float unitsPerMetre = sceneUnitsPerMetre);
  Affine ToSpace(const Object& object) const;
  Vec2 FromWorld(Vec2 world) const { return space ? space->ToWorld().Inverse() * world : world; }

  // Every live collider on the way as it lies now, nearest first, beginning with those that hold the start.
  std::vector<Hit2D> LineCastAll(Vec2 from, Vec2 to);
  // A ray without direction asks what holds its origin.
  std::vector<Hit2D> RayCastAll(Vec2 origin, Vec2 direction, float length);
  // The nearest, or none.
  Handle<Collider2D> RayCast(Vec2 origin, Vec2 direction, float length);

  // In metres a second squared.
  Vec2 gravity{0, -9.81f};

 private:
  friend class Body2D;
  friend class Collider2D;

  static constexpr float sceneUnitsPerMetre = 100;

  // Each life of a collider has a new id. Contacts go in the order of these, so a replay meets the same
  // order.
  using Id = Body2D::Id;
  using Pair = std::pair<Id, Id>;
  enum class Meeting { Overlap, Passing };

  struct Contact {
    Contact2D first, second;
  };

  Id Add(Collider2D& collider);
  void Remove(Id id);
  Body2D& BodyOf(Id id) { return bodies.at(id); }

  void OnUpdate() override;
  void Step();
  std::map<Pair, Meeting> FindMeetings() const;
  void Begin(const Pair& pair);
  void Finish(const Pair& pair);
  void Tell(const Pair& pair, Signal<const Contact2D&> Collider2D::*signal);

  std::unique_ptr<b2World> world;
  std::map<Id, Body2D> bodies;
  std::map<Pair, Contact> contacts;
  Id lastId = 0;
  Lease stepping;
  Handle<Object> space;
  float unitsPerMetre = sceneUnitsPerMetre;
  // How far the scene's time is past the last step.
  float sinceStep = 0;
};

}  // namespace zib
