/*
 * Projects the world for a camera and tests which boxes it may see. The projection holds the lens
 * and the camera's turn but not its position, so the methods here subtract that from the world's
 * points first.
 */
#include "engine/space/Camera3D.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Engine.h"
#include "engine/space/Stage3D.h"

namespace zib {

Mat4 Camera3D::Projection() const {
  const Vec2 reach = GetEngine().display.View().Size() / Display::leastHeight;
  const bool isFlat = lens.orthographicSize > 0;
  // Without perspective this is half the size seen; with it, half the size at the near plane. A
  // field of 60 degrees and a `nearest` of 1 give 0.577 upwards on the shortest screen.
  const Vec2 half =
      reach * (isFlat ? lens.orthographicSize : lens.nearest * std::tan(Radians(lens.fieldOfView / 2)));
  const auto project = isFlat ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, lens.nearest, lens.farthest) *
         glm::mat4_cast(glm::inverse(TurnOf(TransformOf(*this).ToWorld())));
}

Vec2 Camera3D::ToScreen(Vec3 world) const {
  const glm::vec4 seen = Projection() * glm::vec4(world - TransformOf(*this).WorldPosition(), 1);
  // The division by w makes things shrink with distance; behind a perspective camera w is negative
  // and would mirror the point.
  return Vec2{seen} / seen.w * GetEngine().display.View().max;
}

Vec2 Camera3D::ToViewport(Vec3 world) const {
  return ToScreen(world) / Vec2{Display::width, Display::leastHeight} + 0.5f;
}

bool Camera3D::Sees(const Bounds3D& world) const {
  return SightOf(world, glm::translate(Projection(), -TransformOf(*this).WorldPosition())) != Sight::none;
}

void Camera3D::OnCreate() { stage = GetScene().Shared<Stage3D>(); }

void Camera3D::OnDraw(const DrawContext& context) {
  context.renderer.AddPass(context, [this] { return stage->Draw(*this); });
}

Sight SightOf(const Bounds3D& box, const Mat4& projection) {
  const Mat4 rows = glm::transpose(projection);
  Sight sight = Sight::whole;
  for (int i = 0; i < 3; ++i) {
    for (const glm::vec4 side : {rows[3] + rows[i], rows[3] - rows[i]}) {
      // How far the box extends from its centre along the side's normal. With a centre at -1 and a
      // reach of 3 it spans -4 to 2, so it crosses the side and is seen in part.
      const float reach = glm::dot(glm::abs(Vec3{side}), box.Size() / 2.f);
      const float centre = glm::dot(side, glm::vec4(box.Center(), 1));
      if (centre + reach < 0) return Sight::none;
      if (centre - reach < 0) sight = Sight::part;
    }
  }
  return sight;
}

}  // namespace zib
