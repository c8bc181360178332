#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics3D.h"

namespace zib {
namespace {

// The gap that it keeps, so that the next move starts clear.
constexpr float skin = 0.02f;
// The least upward share of a surface's normal that can be stood on.
constexpr float steepest = 0.6f;
constexpr int mostSlides = 3;

Collider3DDef AsCapsule(Collider3DDef def) {
  def.shape = Shape3D::Capsule;
  return def;
}

}  // namespace

CharacterController::CharacterController(Collider3DDef def) : Collider3D(AsCapsule(std::move(def))) {}

void CharacterController::Move(Vec3 motion) {
  if (!IsLive() || motion == Vec3{0}) return;
  Transform3D& transform = TransformOf(*this);
  const auto shift = [&](Vec3 by) { transform.SetWorldPosition(transform.WorldPosition() + by); };
  std::vector<Handle<Collider3D>> met;
  const auto meet = [&](const Hit3D& hit) {
    if (!std::ranges::count(met, hit.collider.Get(), &Handle<Collider3D>::Get)) met.push_back(hit.collider);
  };

  for (int tries = 0; tries < mostSlides; ++tries) {
    const auto overlap = physics->DeepestOverlap(id);
    if (!overlap) break;
    shift(overlap->normal * (skin / 2 - overlap->distance));
    meet(*overlap);
  }
  isGrounded = false;
  for (int slides = 0; slides < mostSlides && motion != Vec3{0}; ++slides) {
    const float length = glm::length(motion);
    const Vec3 direction = motion / length;
    const auto hit = physics->Sweep(id, direction, length + skin);
    const float way = hit ? std::max(0.f, hit->distance - skin) : length;
    shift(direction * way);
    if (!hit) break;
    meet(*hit);
    motion = direction * (length - way);
    // What it can stand on ends a fall, instead of turning it into a slide.
    if (hit->normal.y >= steepest) {
      isGrounded = true;
      motion.y = 0;
    }
    motion -= hit->normal * glm::dot(motion, hit->normal);
  }
  for (const auto& other : met) {
    if (other && IsLive()) touched.Raise(*other);
  }
}

}  // namespace zib
