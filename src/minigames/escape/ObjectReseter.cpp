#include "minigames/escape/ObjectReseter.h"

namespace zib {
namespace {

// Grows by the same amount on every stretch, whichever way it runs.
float Progress(Vec3 at) { return at.x + at.z; }

}  // namespace

void ObjectReseter::OnUpdate() {
  const float line = Progress(TransformOf(*this).WorldPosition());
  for (const auto& [piece, transform] : manager.pools.InUse()) {
    if (Progress(transform->position) > line) continue;
    transform->GetObject().Hide();
    if (IsPathStep(piece)) manager.CreatePath();
  }
}

}  // namespace zib
