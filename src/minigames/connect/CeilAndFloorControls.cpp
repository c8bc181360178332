/*
 * A body enters as a trigger, turns solid on leaving the ceiling, and from then on is among those
 * that Blow throws.
 */
#include "minigames/connect/CeilAndFloorControls.h"

#include "engine/Engine.h"

namespace zib {

void CeilAndFloorControls::ActivateBelowCeil(RigidBody2D& body) {
  body.isTrigger = true;
  body.exited.Connect(*this, [this, &body](const Contact2D& contact) {
    if (!body.isTrigger || contact.other.Get() != ceil.Get()) return;
    body.isTrigger = false;
    // Destroyed candies leave empty handles behind, which would pile up as new ones drop.
    std::erase_if(nodes, [](const Handle<RigidBody2D>& node) { return !node; });
    nodes.emplace_back(body);
  });
}

void CeilAndFloorControls::Blow() {
  Random& random = GetEngine().random;
  for (const Handle<RigidBody2D>& node : nodes) {
    if (node)
      node->AddImpulse({random.Float(blowForceX.x, blowForceX.y), random.Float(blowForceY.x, blowForceY.y)});
  }
  blown.Raise();
}

}  // namespace zib
