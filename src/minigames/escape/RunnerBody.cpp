/*
 * Turns what happens to the runner into animation, sound, particles and motion. The endings move
 * it by different means: a push hands it to the rigid body, the fireball flattens the model with a
 * tween, and a fall stores a velocity that OnUpdate applies in each frame. No method here undoes
 * an ending.
 */
#include "minigames/escape/RunnerBody.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float pushForce = 800;
constexpr float pushRise = 0.7f;
// Degrees a second, about the line of sight so that its face stays in view.
constexpr Vec3 tumble{170};
constexpr float flattenTime = 0.3f;
constexpr Vec3 flatScale{1, 1, 0.1f};
constexpr Color soot = Color::Hex(0x3b2a55, 0.72f);
constexpr Color frost = Color::Hex(0x86dcff, 0.5f);

}  // namespace

void RunnerBody::PlayJump() {
  game.sound.Jump();
  parts.anim.SetTrigger("JUMP");
}

void RunnerBody::PlaySanto() {
  game.sound.Play("doubleJump");
  parts.anim.SetTrigger("SANTO");
}

// Each call with true plays the squelch again, so call it when the state changes and not in every
// frame.
void RunnerBody::SetWading(bool isWading) {
  if (isWading) game.sound.Play("squelch");
  parts.anim.SetFloat("PACE", isWading ? 2 : 1);
}

void RunnerBody::PushPlayerAway(Vec3 side) {
  parts.rigid.SetEnabled(true);
  // Normalized, so the force is 800 whatever the length of side.
  parts.rigid.AddForce(Normalized(axis::up * pushRise + side) * pushForce);
  parts.rigid.angularVelocity = tumble;
  parts.anim.SetTrigger("DIE");
  parts.knockedParticle.Play();
  game.feedback.Mistake();
}

void RunnerBody::Burn() {
  game.sound.Play("sizzle");
  parts.model.look.coat = soot;
  parts.firedParticle.Play();
}

void RunnerBody::Freeze() {
  game.sound.Play("freeze");
  parts.anim.SetEnabled(false);
  parts.model.look.coat = frost;
  parts.iceBlock.Show();
  parts.freezingParticle.Play();
}

void RunnerBody::HandlePlayerHitFireBall() {
  game.sound.Play("sizzle");
  game.feedback.Mistake();
  parts.anim.SetEnabled(false);
  parts.knockedParticle.Play();
  Transform3D& pet = TransformOf(parts.model);
  // The scale is copied at the start, so each step is worked out from the full size. Tipping the
  // model by 90 degrees turns its thinned z axis upright, which leaves it lying flat.
  Tween(pet.GetObject(), TweenChannel::Scale, {.duration = flattenTime}, [&pet, scale = pet.scale](float t) {
    pet.rotation.x = 90 * t;
    pet.scale = scale * Mix(Vec3{1}, flatScale, t);
  });
}

void RunnerBody::PlayerFall(Vec3 velocity) {
  game.sound.Fall();
  parts.anim.SetTrigger("DIE");
  fallVelocity = velocity;
}

}  // namespace zib
