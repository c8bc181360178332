/*
 * Moves its object with the finger, then tweens it back. `home` holds the state: the first
 * movement sets it, and the end of the return, a new parent or disabling clears it.
 */
#include "engine/ui/Draggable.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float returnTime = 0.25f;

}  // namespace

void Draggable::OnCreate() {
  dragged.Connect([this](Vec2 movement) { Follow(movement); });
  dragEnded.Connect([this] { GoBack(); });
}

void Draggable::OnDisable() {
  Object& object = GetObject();
  StopTween(object, TweenChannel::Position);
  object.isRaised = false;
  if (home && object.Parent() == homeParent.Get()) object.position = *home;
  home.reset();
}

void Draggable::Follow(Vec2 movement) {
  if (!IsLive()) return;
  Object& object = GetObject();
  // A drag that catches the object on its way back keeps the first home, not the point midway.
  if (!home) {
    home = object.position;
    homeParent = *object.Parent();
  }
  StopTween(object, TweenChannel::Position);
  object.isRaised = true;
  object.SetWorldPosition(object.WorldPosition() + movement);
}

void Draggable::GoBack() {
  Object& object = GetObject();
  object.isRaised = false;
  // `home` is measured from the old parent, so it means nothing under a new one.
  if (object.Parent() != homeParent.Get()) home.reset();
  if (home)
    MoveTo(object, *home,
           {.duration = returnTime, .ease = Ease::OutBack, .onComplete = [this] { home.reset(); }});
}

}  // namespace zib
