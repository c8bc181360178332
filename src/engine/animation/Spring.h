// Turns its object so that its tip trails behind the motion of its parent, and swings back to rest.
#pragma once

#include "engine/resources/Data.h"
#include "engine/scene/Component.h"

namespace zib {

class Spring : public Component {
 public:
  explicit Spring(const Data& def);

 private:
  void OnEnable() override { weight.reset(); }
  void OnLateUpdate() override;
  // Moves `at` towards its resting place over this frame.
  void Chase(Vec2& at, Vec2 restingPlace);

  Vec2 tip;
  // Radians a second.
  float pace;
  float damping;
  float limit;
  // Where the tip's weight is in the world; none until the first frame.
  std::optional<Vec2> weight;
  Vec2 velocity{0};
};

}  // namespace zib
