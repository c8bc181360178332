/*
 * Follows a crate from its release to its rest or its fall, mostly by switching its body between
 * physics and kinematic. The first solid contact counts as the landing, and collidedState keeps it
 * from counting twice. A restacked crate skips that: a tween moves it, and Stand then returns it
 * to the physics.
 */
#include "minigames/stacker/Box.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

// With 120 units to the metre, a crate less than 6 units off centre is perfect.
constexpr float perfectWithin = 0.05f * Box::metre;
constexpr float restingSpeed = 0.02f * Box::metre;
constexpr float fallingSpeed = 1 * Box::metre;
constexpr float underTheSea = -10 * Box::metre;

}  // namespace

void Box::OnCreate() {
  rb.entered.Connect(*this, [this](const Contact2D& contact) {
    if (contact.name == gameOverZone) sank.Raise();
    if (contact.other && !contact.other->isTrigger && !collidedState) Land(contact.other->GetObject());
  });
}

void Box::Drop(Vec2 from) {
  GetObject().position = from;
  GetObject().Show();
}

void Box::Land(const Object& below) {
  collidedState = true;
  const bool isPerfect = std::abs(GetObject().position.x - below.position.x) < perfectWithin;
  // A perfect crate can no longer tip, while any other may still topple.
  rb.isRotationFrozen = isPerfect;
  look->scale = {1.1f, 0.9f};
  ScaleTo(*look, Vec2{1}, {.duration = 0.5f, .ease = Ease::OutElastic});
  landed.Raise(isPerfect);
}

// The fall is not left to the physics: a tall column would land too fast to stay in one piece.
void Box::Restack(float from, float to, float seconds) {
  // Set before it touches anything, so that no contact on the way raises `landed`.
  collidedState = true;
  rb.Stop();
  rb.isRotationFrozen = true;
  // Keeps gravity and collisions from fighting the tween until Stand is called. The frozen
  // rotation stays on after that.
  rb.isKinematic = true;
  GetObject().position = {0, from};
  GetObject().rotation = 0;
  MoveTo(GetObject(), {0, to}, {.duration = seconds, .ease = Ease::OutBounce});
}

void Box::Stand() {
  rb.isKinematic = false;
  rb.Stop();
}

void Box::SetBelow(float height) {
  // Being slow is not enough, as a crate just let go is slow too; it must have landed.
  if (collidedState && GetObject().position.y < height && Length(rb.velocity) < restingSpeed)
    rb.isKinematic = true;
}

void Box::SinkBelow(float height) {
  float& y = GetObject().position.y;
  // Once moved to -1200 it fails the test of y > 0, so it is moved only once.
  if (y > 0 && y < height && rb.velocity.y < -fallingSpeed) y = underTheSea;
}

}  // namespace zib
