// A scene's Box2D world: steps it after the fixed updates, and then tells the colliders of their contacts.
#pragma once

#include <map>
#include <memory>

#include "engine/physics/Body2D.h"

namespace zib {

// The first collider to come alive makes it. It takes no steps while none is live.
class Physics2D : public Component {
 public:
  Physics2D();
  ~Physics2D() override;

 private:
  friend class Collider2D;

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
};

}  // namespace zib
