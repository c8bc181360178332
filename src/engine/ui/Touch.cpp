/*
 * Turns queued finger events into signals on touch areas. A press picks an area and holds it until
 * release, a drag may hand the finger on to an ancestor, and LetGo ends a touch whether it was
 * released or cancelled. Areas are kept as handles and tested again between signals, because
 * handlers run in between.
 */
#include "engine/ui/Touch.h"

#include <ranges>

#include "engine/Engine.h"

namespace zib {
namespace {

// A child's tap wobbles.
constexpr float dragThreshold = 14;

Handle<TouchArea> HandleOf(TouchArea* area) { return area ? *area : Handle<TouchArea>(); }

// Children are tried last to first and before their parent, so what lies on top wins. A clip cuts
// off the children too, and a transform with a zero determinant is passed over because it has no
// inverse.
TouchArea* PickIn(const Object& object, Vec2 inParent) {
  const Affine toParent = object.ToParent();
  if (!object.IsActive() || object.isRaised || toParent.Determinant() == 0) return nullptr;
  const Vec2 local = toParent.Inverse() * inParent;
  if (object.clip && !object.clip->Contains(local)) return nullptr;
  for (const auto& child : object.Children() | std::views::reverse) {
    if (TouchArea* area = PickIn(*child, local)) return area;
  }
  TouchArea* area = object.Get<TouchArea>();
  return area && area->IsLive() && area->Contains(local) ? area : nullptr;
}

TouchArea* DragTaker(const Object& from) {
  for (const Object* object = &from; object; object = object->Parent()) {
    TouchArea* area = object->Get<TouchArea>();
    if (area && area->IsLive() && area->def.takesDrags) return area;
  }
  return nullptr;
}

}  // namespace

TouchArea* Touch::Pick(const Object& root, Vec2 world) {
  return root.GetScene().GetEngine().display.View().Contains(world) ? PickIn(root, world) : nullptr;
}

void Touch::Deliver(Object& root) {
  wentUp = false;
  // The loop runs over a list of its own, so a handler that queues or cancels cannot alter it
  // midway.
  for (const Event& event : std::exchange(events, {})) {
    if (event.phase == Phase::Down && isDown) Cancel();
    position = event.position;
    if (event.phase == Phase::Down) Press(root);
    if (isDown) Move(root);
    if (event.phase == Phase::Up && isDown) Release(root);
  }
}

void Touch::Press(Object& root) {
  isDown = true;
  reported = position;
  pressed = HandleOf(Pick(root, position));
  if (pressed) pressed->pressed.Raise(true);
}

void Touch::Move(Object& root) {
  // `reported` stays at the press point until a drag begins: moves of 10 and then 5 the same way
  // make 15, which passes 14, and the first `dragged` carries all 15.
  if (pressed && !isDragging && Length(position - reported) > dragThreshold) BeginDrag();
  if (pressed && isDragging && position != reported) {
    pressed->dragged.Raise(position - std::exchange(reported, position));
  }
  Hover(Pick(root, position));
}

void Touch::BeginDrag() {
  const Handle<TouchArea> taker = HandleOf(DragTaker(pressed->GetObject()));
  if (!taker) return;
  isDragging = true;
  if (taker.Get() == pressed.Get()) return;
  std::exchange(pressed, taker)->pressed.Raise(false);
  if (taker) taker->pressed.Raise(true);
}

void Touch::Release(Object& root) {
  wentUp = true;
  LetGo(HandleOf(Pick(root, position)));
}

void Touch::Cancel() {
  events.clear();
  LetGo({});
}

// The state is reset before any signal, so handlers find the finger already up. `isRaised` is read
// early too, since the release handler may change it.
void Touch::LetGo(const Handle<TouchArea>& target) {
  isDown = false;
  const Handle<TouchArea> area = std::exchange(pressed, {});
  const bool wasDragging = std::exchange(isDragging, false);
  const bool wasCarried = area && area->GetObject().isRaised;
  Hover(nullptr);
  if (area) area->pressed.Raise(false);
  if (area && target && wasCarried) target->dropped.Raise(area->GetObject());
  if (area && wasDragging) area->dragEnded.Raise();
  // A drag does not click, even if it ends where it began.
  if (area && !wasDragging && area.Get() == target.Get()) area->clicked.Raise();
}

void Touch::Hover(TouchArea* area) {
  if (area == hovered.Get()) return;
  const Handle<TouchArea> left = std::exchange(hovered, HandleOf(area));
  if (left) left->hovered.Raise(false);
  if (hovered) hovered->hovered.Raise(true);
}

}  // namespace zib
