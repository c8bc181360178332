// Lets a finger carry its object over everything else. Unless a drop takes it away, it goes back.
#pragma once

#include "engine/ui/TouchArea.h"

namespace zib {

class Draggable : public TouchArea {
 public:
  explicit Draggable(Vec2 size) : TouchArea({.size = size, .takesDrags = true}) {}

 private:
  void OnCreate() override;
  void OnDisable() override;

  void Follow(Vec2 movement);
  void GoBack();

  // Set from the first drag until the object is back.
  std::optional<Vec2> home;
  Handle<Object> homeParent;
};

}  // namespace zib
