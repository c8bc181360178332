// How the runner looks and sounds: running, jumping, and each of the ways in which a run can end.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/space/Model3D.h"
#include "engine/space/Particles3D.h"
#include "minigames/frame/MiniGame.h"

namespace zib {

struct RunnerParts {
  Model3D& model;
  Animator& anim;
  // Disabled until the runner is thrown.
  RigidBody3D& rigid;
  Particles3D &knockedParticle, &firedParticle, &freezingParticle;
  Object& iceBlock;
};

class RunnerBody : public Component {
 public:
  RunnerBody(const MiniGame& game, const RunnerParts& parts) : game(game), parts(parts) {}

  void PlayRun() { parts.anim.SetTrigger("RUN"); }
  void PlayJump();
  // The somersault of a second jump.
  void PlaySanto();
  void SetWading(bool isWading);

  void PushPlayerAway(Vec3 side);
  void Burn();
  void Freeze();
  void HandlePlayerHitFireBall();
  void PlayerFall(Vec3 velocity);

 private:
  void OnUpdate() override { TransformOf(*this).position += fallVelocity * DeltaTime(); }

  const MiniGame& game;
  RunnerParts parts;
  Vec3 fallVelocity{0};
};

}  // namespace zib
