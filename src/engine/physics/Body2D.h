// A live collider's stand-in in the Box2D world, which is in metres. For this folder's use only.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider2D.h"

class b2Body;
class b2World;

namespace zib {

class Body2D {
 public:
  using Id = std::uint64_t;

  Body2D(b2World& world, Collider2D& collider, Id id);
  ~Body2D();
  Body2D(const Body2D&) = delete;
  Body2D& operator=(const Body2D&) = delete;

  // Takes the place, turn, scale and mirroring of the collider's object.
  void Follow();
  // Begins the next step's way.
  void Settle() { settledAt = position; }

  // The others that it may touch, here or on its way.
  std::vector<Id> Neighbours() const;
  bool Overlaps(const Body2D& other) const;
  bool SweptOver(const Body2D& other) const;
  bool Contains(Vec2 world);

  Collider2D& collider;

 private:
  void Reshape(const Affine& stretch);
  Vec2 Sweep() const { return collider.def.isSwept && settledAt ? position - *settledAt : Vec2{0}; }

  b2Body* body;
  Vec2 position{0};
  std::optional<Vec2> settledAt;
  // What is left of the object's transform without its place and turn, as of the present shape.
  Affine shapedFor{Vec2{0}, Vec2{0}};
};

}  // namespace zib
