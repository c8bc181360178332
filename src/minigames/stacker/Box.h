// One crate of the tower, which tells of its first landing and of its fall into the sea.
#pragma once

#include "engine/physics/RigidBody2D.h"

namespace zib {

class Box : public Component {
 public:
  // A box is one metre high, and the stacker's rules measure in boxes.
  static constexpr float metre = 120;
  static constexpr float width = 180;
  static constexpr auto gameOverZone = "Collider - GameOver";

  Box(RigidBody2D& rb, Object& look, std::string picture) : rb(rb), picture(std::move(picture)), look(look) {}

  void Drop(Vec2 from);
  // What it takes up of a column.
  float Height() const { return rb.def.size.y; }
  // Falls straight down to its place in a column, and scores nothing there.
  void Restack(float from, float to, float seconds);
  // At its place, upright, it is one of the tower again.
  void Stand();
  // One that rests below this height no longer moves, which keeps a tall tower from swaying like jelly.
  void SetBelow(float height);
  bool IsSet() const { return rb.isKinematic; }
  // One that falls below this height is spared the rest of the way down, and is in the sea at once.
  void SinkBelow(float height);

  RigidBody2D& rb;
  const std::string picture;
  // With whether it is centred on what it hit.
  Signal<bool> landed;
  Signal<> sank;

 private:
  void OnCreate() override;
  void Land(const Object& below);

  Handle<Object> look;
  bool collidedState = false;
};

}  // namespace zib
