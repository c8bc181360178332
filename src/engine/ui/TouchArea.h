// A region that takes a finger. The topmost one gets it, so an area with no handlers blocks what it covers.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace zib {

struct TouchAreaDef {
  Vec2 size{88};
  Vec2 center{0};
  bool isRound = false;
  // Otherwise a drag that starts here goes to the nearest ancestor that takes drags, such as a list.
  bool takesDrags = false;
  // False for what only blocks or receives: it is not listed among the things to touch.
  bool isControl = true;
};

class TouchArea : public Component {
 public:
  explicit TouchArea(const TouchAreaDef& def) : def(def) {}

  Rect Box() const { return Rect::Around(def.center, def.size); }
  Rect WorldBox() const { return GetObject().ToWorld() * Box(); }
  bool Contains(Vec2 local) const {
    return def.isRound ? Length((local - def.center) / def.size) <= 0.5f : Box().Contains(local);
  }

  TouchAreaDef def;

  // True when the finger comes down, false when it lets go, even if the object was hidden in between.
  Signal<bool> pressed;
  Signal<> clicked;
  // Each movement of a drag, in world units.
  Signal<Vec2> dragged;
  // After the release and the drop that end a drag.
  Signal<> dragEnded;
  // A finger that is down came over this area, or left it.
  Signal<bool> hovered;
  // The dragged object that was let go over this area.
  Signal<Object&> dropped;
};

}  // namespace zib
