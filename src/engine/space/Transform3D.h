// Gives an object a place in the 3D world, relative to its parent's if that has one too.
#pragma once

#include "engine/scene/Object.h"
#include "engine/space/Math3D.h"

namespace zib {

struct Object3DDef {
  std::string name;
  Vec3 at{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  bool hidden = false;
};

class Transform3D final : public Component {
 public:
  explicit Transform3D(const Object3DDef& def) : position(def.at), rotation(def.rotation), scale(def.scale) {}

  Mat4 ToParent() const { return Placement(position, rotation, scale); }
  Mat4 ToWorld() const;
  Vec3 WorldPosition() const { return ToWorld()[3]; }
  void SetWorldPosition(Vec3 world);
  void SetWorldTurn(const Quat& world);
  // Keeps its place and turn in the world.
  void SetParent(Object& newParent);

  Vec3 position;
  // Pitch, yaw and roll, as FromEuler takes them.
  Vec3 rotation;
  Vec3 scale;

 private:
  const Transform3D* Parent() const;
};

Transform3D& AddObject3D(Object& parent, const Object3DDef& def = {});
// The object must have one.
Transform3D& TransformOf(const Object& object);
inline Transform3D& TransformOf(const Component& component) { return TransformOf(component.GetObject()); }

}  // namespace zib
