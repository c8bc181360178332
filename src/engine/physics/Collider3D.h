// A box, a ball or a capsule that follows its object's Transform3D and tells when it comes to touch another.
#pragma once

#include "engine/core/Signal.h"
#include "engine/space/Transform3D.h"

namespace zib {

class Collider3D;
class Physics3D;

// A ball is as wide as the longest side of its size; a capsule stands along y.
enum class Shape3D { Box, Ball, Capsule };

struct Collider3DDef {
  // What kind of thing it is, for the rules of whatever touches it.
  std::string tag;
  Shape3D shape = Shape3D::Box;
  Vec3 size{1};
  Vec3 center{0};
  // A trigger touches every other collider and stops none. A solid one stops rigid bodies and characters.
  bool isTrigger = false;
  bool isSeenByCasts = true;
  float friction = 0.6f;
  // The share of its speed that a body keeps when it rebounds; the two are multiplied.
  float bounce = 0;
};

struct Contact3D {
  Handle<Collider3D> other;
  // How hard two solid colliders met, in mass times speed.
  float impulse = 0;
};

class Collider3D : public Component {
 public:
  explicit Collider3D(const Collider3DDef& def) : def(def), tag(def.tag), isTrigger(def.isTrigger) {}

  const Collider3DDef def;
  std::string tag;
  const bool isTrigger;

  // Raised after the step, while this collider is live. A handler may hide or destroy anything.
  Signal<const Contact3D&> entered;

 protected:
  Handle<Physics3D> physics;
  std::uint64_t id = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zib
