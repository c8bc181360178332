// A strip of items that a finger flicks along. A centring list always comes to rest on an item.
#pragma once

#include "engine/ui/TouchArea.h"

namespace zib {

struct ScrollListDef {
  Vec2 size;
  bool isVertical = true;
  bool centers = false;
  // For a list that does not centre: how far from its ends the first and last item's pivots stop.
  float margin = 0;
};

class ScrollList : public TouchArea {
 public:
  // The items are the children of `content`, wherever they are placed.
  ScrollList(const ScrollListDef& list, Object& content)
      : TouchArea({.size = list.size, .takesDrags = true}), list(list), content(content) {}

  Object& Content() const { return *content; }
  // Glides there, and raises `centered` at once.
  void CenterOn(Object& item);
  void JumpTo(Object& item);

  Signal<Object&> centered;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  int Axis() const { return list.isVertical ? 1 : 0; }
  float Clamped(float offset) const;
  void Drag(Vec2 movement);
  void Settle();

  ScrollListDef list;
  Handle<Object> content;
  bool isHeld = false;
  float movedThisFrame = 0;
  float speed = 0;
  std::optional<float> target;
};

}  // namespace zib
