/*
 * Enters the collider in its scene's shared physics when it is enabled and takes it out when it is
 * disabled; in between, `id` finds its body.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"

namespace zib {

bool Collider2D::Contains(Vec2 world) const {
  if (!IsLive()) return false;
  Body2D& body = physics->BodyOf(id);
  body.Follow();
  return body.Contains(physics->FromWorld(world));
}

Rect Collider2D::Bounds() const {
  const Affine toSpace = GetScene().Shared<Physics2D>().ToSpace(GetObject());
  if (!def.isRound) return toSpace * Rect::Around(def.center, def.size);
  // Square, to match the disc that Body2D makes from the longer side.
  return Rect::Around(toSpace * def.center, Vec2{LongerSide(toSpace, def.size)});
}

void Collider2D::OnEnable() {
  physics = GetScene().Shared<Physics2D>();
  id = physics->Add(*this);
}

void Collider2D::OnDisable() {
  if (physics) physics->Remove(id);
}

}  // namespace zib
