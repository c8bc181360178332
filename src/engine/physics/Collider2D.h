// A box or a disc that follows its object and tells when it touches another.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace zib {

class Collider2D;
class Physics2D;

struct Collider2DDef {
  Vec2 size;
  Vec2 center{0};
  // A disc as wide as the longer side. It stays round when it is stretched.
  bool isRound = false;
  // Also touches what lay on the straight way from one step to the next, as a thing in a fast hand should.
  bool isSwept = false;
  // A trigger touches every other collider and stops none. A solid one meets a solid rigid body.
  bool isTrigger = true;
  bool isSeenByCasts = true;
  float friction = 0.4f;
  // The share of its speed that a body keeps when it rebounds; the greater of the two counts.
  float bounce = 0;
};

struct Contact2D {
  // Of the other's object, which may be gone by the time the contact ends.
  std::string name;
  Handle<Collider2D> other;
};

class Collider2D : public Component {
 public:
  explicit Collider2D(const Collider2DDef& def) : def(def), isTrigger(def.isTrigger) {}

  // As it lies now, without waiting for a step.
  bool Contains(Vec2 world) const;
  // The upright box around it, in the physics space.
  Rect Bounds() const;

  const Collider2DDef def;
  bool isTrigger;

  // Raised after the step, while this collider is live. A handler may hide or destroy anything.
  Signal<const Contact2D&> entered;
  // On each later step of the contact.
  Signal<const Contact2D&> stayed;
  // Also when the other was hidden or destroyed.
  Signal<const Contact2D&> exited;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Physics2D> physics;
  std::uint64_t id = 0;
};

}  // namespace zib
