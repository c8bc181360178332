/*
 * A move is prepared first and started later; 300 units at a speed of 600 take 0.5 s.
 */
#include "minigames/connect/Node.h"

#include "engine/animation/Tween.h"

namespace zib {

void Node::PrepareMoveTarget(Vec2 target, float speed) {
  if (!IsAlive()) return;
  moveTarget = target;
  moveDuration = Length(target - GetObject().position) / speed;
}

void Node::StartMoveToTarget() {
  if (!IsAlive() || !moveTarget) return;
  isMoving = true;
  const Vec2 target = *moveTarget;
  // Forgotten once used, so a second start without a new target does nothing.
  moveTarget.reset();
  MoveTo(GetObject(), target, {.duration = moveDuration, .onComplete = [this] { isMoving = false; }});
}

}  // namespace zib
