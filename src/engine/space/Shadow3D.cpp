#include "engine/space/Shadow3D.h"

#include "engine/Engine.h"
#include "engine/physics/Physics3D.h"

namespace zib {
namespace {

// Clear of the ground and of what is painted on it.
constexpr float lift = 0.05f;
// The search starts above the object's feet, which may have sunk in a little.
constexpr float headStart = 0.3f;

}  // namespace

void Shadow3D::OnCreate() {
  blot = ModelFile::Load(GetEngine().resources, "Shared/Shadow");
  look.colors = blot->colors;
  stage = GetScene().Shared<Stage3D>();
}

void Shadow3D::OnLateUpdate() {
  if (def.ground) return;
  ground.reset();
  const Vec3 from = TransformOf(*this).WorldPosition() + axis::up * headStart;
  for (const Hit3D& hit : GetScene().Shared<Physics3D>().RayCastAll(from, -axis::up, def.reach)) {
    if (hit.collider->isTrigger || &hit.collider->GetObject() == &GetObject()) continue;
    ground = hit.point.y;
    return;
  }
}

void Shadow3D::OnDraw(const DrawContext& context) {
  if (!ground) return;
  const Mat4 toWorld = TransformOf(*this).ToWorld();
  const float strength = Clamp01(1 - (toWorld[3].y - *ground) / def.reach);
  const Vec2 size = def.size * Mix(0.6f, 1.f, strength);
  const Mat4 place = Placement({toWorld[3].x, *ground + lift, toWorld[3].z},
                               {0, ToEuler(TurnOf(toWorld)).y, 0}, {size.x, 1, size.y});
  stage->Add({&blot->root.mesh, &look, place, context.alpha * strength});
}

}  // namespace zib
