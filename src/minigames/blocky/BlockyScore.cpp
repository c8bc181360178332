/*
 * Holds each item still above the scene until Drop, then lets physics pull it down. Touching the
 * basket's opening raises a signal, and falling below the limit sends it up again by itself.
 */
#include "minigames/blocky/BlockyScore.h"

namespace zib {
namespace {

constexpr int reach = 345;
constexpr int lowestStart = 700;
constexpr int dropCeiling = 2700;
constexpr int respawnCeiling = 1200;
constexpr float missedBelow = -800;
constexpr float leastGravity = 0.7f;
constexpr float greatestGravity = 1.1f;
// A metre a second.
constexpr float keptSpeed = 100;

}  // namespace

void BlockyScore::OnCreate() {
  GetObject().position.y = dropCeiling;
  body.isKinematic = true;
  body.entered.Connect(*this, [this](const Contact2D& contact) {
    if (contact.name == cap) reachedBasket.Raise();
  });
}

void BlockyScore::Drop() {
  body.velocity = Vec2{0};
  body.isKinematic = false;
  PlaceBelow(dropCeiling);
}

void BlockyScore::Respawn() {
  PlaceBelow(respawnCeiling);
  body.gravityScale = random.Float(leastGravity, greatestGravity);
  // Part of the fall is kept, so it needn't start from rest: a speed of -350 becomes -100, and an
  // upward one becomes 0.
  body.velocity = {0, std::clamp(body.velocity.y, -keptSpeed, 0.f)};
}

void BlockyScore::PlaceBelow(int ceiling) {
  GetObject().position = Vec2{random.Int(-reach, reach), random.Int(lowestStart, ceiling)};
}

void BlockyScore::OnUpdate() {
  if (GetObject().position.y < missedBelow) Respawn();
}

}  // namespace zib
