/*
 * Works out where an object stands in the 3D world from its chain of parents, and works back from
 * a place or turn in the world to the local fields that give it. Nothing is kept between calls, so
 * a moved ancestor counts at once. The chain ends at the first parent without a transform.
 */
#include "engine/space/Transform3D.h"

#include "engine/core/FatalError.h"

namespace zib {

const Transform3D* Transform3D::Parent() const {
  const Object* parent = GetObject().Parent();
  return parent ? parent->Get<Transform3D>() : nullptr;
}

Mat4 Transform3D::ToWorld() const {
  const Transform3D* parent = Parent();
  return parent ? parent->ToWorld() * ToParent() : ToParent();
}

void Transform3D::SetWorldPosition(Vec3 world) {
  const Transform3D* parent = Parent();
  position = parent ? Mapped(glm::inverse(parent->ToWorld()), world) : world;
}

void Transform3D::SetWorldTurn(const Quat& world) {
  const Transform3D* parent = Parent();
  rotation = ToEuler(parent ? glm::inverse(TurnOf(parent->ToWorld())) * world : world);
}

// The world matrix is taken first, since after the move ToWorld() would count the new parent. The
// local scale stays as it is, so the size in the world can change.
void Transform3D::SetParent(Object& newParent) {
  const Mat4 world = ToWorld();
  GetObject().SetParent(newParent);
  SetWorldPosition(world[3]);
  SetWorldTurn(TurnOf(world));
}

Transform3D& AddObject3D(Object& parent, const Object3DDef& def) {
  return parent.AddChild({.name = def.name, .hidden = def.hidden}).Add<Transform3D>(def);
}

Transform3D& TransformOf(const Object& object) {
  auto* transform = object.Get<Transform3D>();
  if (!transform) throw FatalError("the object \"" + object.name + "\" has no place in the 3D world");
  return *transform;
}

}  // namespace zib
