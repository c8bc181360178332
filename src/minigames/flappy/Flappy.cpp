/*
 * Flies the pet through three states, held in the body's isKinematic and in gameOver: waiting,
 * flying and crashed. Init hangs it at the start, the first Play frees the body, and each Play
 * until the crash kicks it upwards. After Crash the body goes on falling but no longer answers
 * taps. IsFlying is true only in the middle state, and it is what lets the scenery and the pipes
 * scroll.
 */
#include "minigames/flappy/Flappy.h"

namespace zib {
namespace {

constexpr float pipeSpacing = 586;
// One metre, in the course's units.
constexpr Vec2 up{0, 100};
constexpr float degreesPerSpeed = 0.035f;
constexpr float steepestDive = -40;
constexpr float tiltRate = 14;
constexpr float restingSpeed = 40;

}  // namespace

void Flappy::Init() {
  gameOver = false;
  player.isKinematic = true;
  player.Stop();
  GetObject().position = {0, 0};
  widgets.pipes[0]->position = {pipeSpacing, 0};
  widgets.pipes[1]->position = {2 * pipeSpacing, 0};
  widgets.pet->SetPose(PetPose::Fly);
  widgets.wings->Play();
  widgets.hint->Show();
}

void Flappy::Play() {
  player.isKinematic = false;
  player.mass = tuning.mass;
  player.gravityScale = tuning.gravityScale;
  if (gameOver) return;
  // The old speed is dropped first, so a flap lifts the pet equally from a fall and from a climb.
  player.Stop();
  player.AddForce(up);
  player.AddImpulse(up);

  game.sound.Play("fly");
  game.feedback.Burst(widgets.pet->GetObject().WorldPosition(), "FlappyFeathers");
  widgets.pet->React(PetReaction::Flap);
  widgets.wings->Stop();
  widgets.wings->Play("Beat");
  widgets.hint->Hide();
}

void Flappy::Crash() {
  if (std::exchange(gameOver, true)) return;
  widgets.wings->Play("Droop");
  game.feedback.Mistake();
}

void Flappy::OnUpdate() {
  const float climb = player.velocity.y;
  // A climb of 600 tilts it by 21 degrees; a fall of 2000 would give -70 and is held at -40.
  const float tilt = std::max(climb * degreesPerSpeed, steepestDive);
  widgets.figure->rotation = Mix(widgets.figure->rotation, tilt, Clamp01(tiltRate * DeltaTime()));
  if (gameOver) widgets.pet->SetPose(std::abs(climb) < restingSpeed ? PetPose::Dizzy : PetPose::Fall);
  if (!gameOver && !widgets.wings->IsPlaying()) widgets.wings->Play();
  for (const Handle<ScrollingLayer>& layer : widgets.scenery) layer->speed = IsFlying() ? tuning.speed : 0;
}

}  // namespace zib
