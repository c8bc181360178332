// A live collider's stand-in in the Box2D world, which is in metres. For this folder's use only.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider2D.h"

class b2Body;
struct b2Vec2;

namespace zib {

class RigidBody2D;

inline float LongerSide(const Affine& stretch, Vec2 size) {
  return std::max(Length(stretch.xAxis) * size.x, Length(stretch.yAxis) * size.y);
}

class Body2D {
 public:
  using Id = std::uint64_t;

  Body2D(Physics2D& physics, Collider2D& collider, Id id);
  ~Body2D();
  Body2D(const Body2D&) = delete;
  Body2D& operator=(const Body2D&) = delete;

  // Takes the place, turn, scale and mirroring of the collider's object, where the game has changed them.
  void Follow();
  void BeginStep();
  void EndStep();
  // Puts a moving body's object that far along the last step's way.
  void ShowAt(float share);

  // The others that it may touch, here or on its way.
  std::vector<Id> Neighbours() const;
  bool Overlaps(const Body2D& other) const;
  bool SweptOver(const Body2D& other) const;
  bool Contains(Vec2 point) const;
  std::optional<float> DistanceAlong(Vec2 from, Vec2 to) const;

  Collider2D& collider;

 private:
  // In the physics space, and in radians.
  struct Pose {
    Vec2 position{0};
    float angle = 0;
  };

  b2Vec2 InMetres(Vec2 units) const;
  Vec2 InUnits(const b2Vec2& metres) const;
  Pose SimulatedPose() const;
  bool IsDynamic() const;
  void Reshape(const Affine& stretch);
  void TakeMotion();
  Vec2 Sweep() const;

  Physics2D& physics;
  RigidBody2D* rigid;
  b2Body* body;
  Pose beforeStep;
  float shownAngle = 0;
  // The object's transform as it was left: any other is the game's doing.
  std::optional<Affine> placed;
  std::optional<Vec2> settledAt;
  // What is left of the object's transform without its place and turn, as of the present shape.
  Affine shapedFor{Vec2{0}, Vec2{0}};
};

}  // namespace zib
