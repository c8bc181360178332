#include "engine/physics/Collider2D.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"

namespace zib {

bool Collider2D::Contains(Vec2 world) const { return IsLive() && physics->BodyOf(id).Contains(world); }

void Collider2D::OnEnable() {
  physics = GetScene().Shared<Physics2D>();
  id = physics->Add(*this);
}

void Collider2D::OnDisable() {
  if (physics) physics->Remove(id);
}

}  // namespace zib
