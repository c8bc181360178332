// Follows the one finger that plays, and hands its presses, drags and drops to the touch areas.
#pragma once

#include "engine/ui/TouchArea.h"

namespace zib {

class Touch {
 public:
  enum class Phase { Down, Move, Up };

  // Takes effect at the start of the next frame.
  void Queue(Phase phase, Vec2 world) { events.push_back({phase, world}); }
  void Deliver(Object& root);
  // Lets go without a click or a drop.
  void Cancel();

  Vec2 Position() const { return position; }
  bool IsDown() const { return isDown; }
  bool WentUp() const { return wentUp; }

  // The topmost area at that point, and none on the backdrop. What a finger carries is passed over.
  static TouchArea* Pick(const Object& root, Vec2 world);

 private:
  struct Event {
    Phase phase;
    Vec2 position;
  };

  void Press(Object& root);
  void Move(Object& root);
  void Release(Object& root);
  void BeginDrag();
  void LetGo(const Handle<TouchArea>& target);
  void Hover(TouchArea* area);

  std::vector<Event> events;
  Vec2 position{0};
  // Where the finger was when the pressed area last heard of it.
  Vec2 reported{0};
  bool isDown = false;
  bool wentUp = false;
  bool isDragging = false;
  Handle<TouchArea> pressed;
  Handle<TouchArea> hovered;
};

}  // namespace zib
