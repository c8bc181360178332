/*
 * Enters the collider in its scene's shared physics when enabled and takes it out when disabled.
 */
#include "engine/physics/Collider3D.h"

#include "engine/physics/Physics3D.h"
#include "engine/scene/Scene.h"

namespace zib {

void Collider3D::OnEnable() {
  physics = GetScene().Shared<Physics3D>();
  id = physics->Add(*this);
}

void Collider3D::OnDisable() {
  if (physics) physics->Remove(id);
}

}  // namespace zib
