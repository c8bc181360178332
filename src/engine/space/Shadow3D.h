// A soft shadow on the ground under its object, which thins as the object rises.
#pragma once

#include "engine/space/Stage3D.h"

namespace zib {

struct Shadow3DDef {
  // Along the object's x and z.
  Vec2 size{1};
  // The height of a level ground. Without one, it falls on the solid collider below.
  std::optional<float> ground;
  // How high the object can rise before its shadow is gone.
  float reach = 8;
};

class Shadow3D : public Component {
 public:
  explicit Shadow3D(const Shadow3DDef& def) : def(def) {}

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDraw(const DrawContext& context) override;

  Shadow3DDef def;
  std::optional<float> ground = def.ground;
  std::shared_ptr<const ModelFile> blot;
  Look3D look;
  Handle<Stage3D> stage;
};

}  // namespace zib
