// An upright capsule that walks: it goes where it is told as far as the solid colliders let it.
#pragma once

#include "engine/physics/Collider3D.h"

namespace zib {

// It stops no other character, and enters triggers like any collider.
class CharacterController : public Collider3D {
 public:
  // The size is the capsule's; one no taller than wide is a ball.
  explicit CharacterController(Collider3DDef def);

  // Steps out of what it was put into, then moves and slides along what is in the way. Does nothing unless
  // it is live and the motion is more than none.
  void Move(Vec3 motion);
  // The last move ended on something to stand on.
  bool IsGrounded() const { return isGrounded; }

  // Raised at the end of every move, once for each collider that it touched.
  Signal<Collider3D&> touched;

 private:
  bool isGrounded = false;
};

}  // namespace zib
