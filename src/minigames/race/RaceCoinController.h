// A coin on the road, which spins and bobs.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/space/Transform3D.h"

namespace zib {

class RaceCoinController : public Component {
 public:
  static constexpr auto tag = "Gold";

  // `face` is the child that turns, about the coin's own tilted axis.
  explicit RaceCoinController(Transform3D& face) : face(face) {}

  // `at` is on the road of the piece that it lies on.
  void Place(Vec3 at) {
    TransformOf(*this).position = at + axis::up * height;
    TransformOf(*this).rotation = {pitch, 0, 0};
    face.rotation = Vec3{0};
    time = 0;
    GetObject().Show();
  }

 private:
  static constexpr float height = 0.7f;
  static constexpr float pitch = 45;
  static constexpr float spinPerFrame = 2;
  // It rises by a unit a second.
  static constexpr float bounce = 0.5f;

  void OnUpdate() override {
    if (DeltaTime() == 0) return;
    time += DeltaTime();
    face.rotation.y += spinPerFrame;
    TransformOf(*this).position.y = height + PingPong(time, bounce);
  }

  Transform3D& face;
  float time = 0;
};

}  // namespace zib
