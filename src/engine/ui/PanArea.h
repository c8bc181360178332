// Lets a finger push a map about. It glides on when let go, and its edges never come on screen.
#pragma once

#include "engine/render/Display.h"
#include "engine/ui/TouchArea.h"

namespace zib {

class PanArea : public TouchArea {
 public:
  // `map` is a child, whose drawing of that size is centred on it.
  PanArea(Object& map, Vec2 mapSize)
      : TouchArea(
            {.size = {Display::width, Display::greatestHeight}, .takesDrags = true, .isControl = false}),
        map(map),
        mapSize(mapSize) {}

  // What is in the middle of the screen stays there.
  void SetScale(float scale);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { speed = Vec2{0}; }

  void MoveBy(Vec2 movement);

  Handle<Object> map;
  Vec2 mapSize;
  bool isHeld = false;
  Vec2 movedThisFrame{0};
  Vec2 speed{0};
};

}  // namespace zib
