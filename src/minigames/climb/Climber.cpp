/*
 * Animates the pet through its holder, which carries position, lean and mirroring, while the pet
 * itself only changes pose.
 */
#include "minigames/climb/Climber.h"

#include "engine/animation/Tween.h"

namespace zib {

void Climber::Stand() {
  // Otherwise the tweens of an unfinished fall would go on moving the holder after the reset.
  StopTweens(holder);
  holder.position = Vec2{0};
  holder.rotation = 0;
  holder.scale = Vec2{1};
  pet.SetPose(PetPose::Wave);
}

void Climber::Hop(Side side, float duration) {
  constexpr Vec2 stretched{0.86f, 1.14f};
  constexpr float lean = 16;
  // Mirrored on the right side, as drawn on the left.
  const Vec2 facing{-Sign(side), 1};
  // Outlasts the move: a hop of 0.1 seconds settles in 0.25.
  const TweenDef settling{.duration = 2.5f * duration, .ease = Ease::OutBack};
  pet.SetPose(PetPose::Climb);
  holder.scale = facing * stretched;
  holder.rotation = -lean * Sign(side);
  MoveTo(holder, {grip * Sign(side), 0}, {.duration = duration, .ease = Ease::OutCubic});
  ScaleTo(holder, facing, settling);
  RotateTo(holder, 0, settling);
  leaves.Play();
}

void Climber::Fall(Side side) {
  constexpr Vec2 away{70, -760};
  constexpr float tumble = 140;
  constexpr float duration = 0.7f;
  pet.SetPose(PetPose::Fall);
  // On the right this ends at x = 140 + 70 = 210, on the left at -210.
  MoveTo(holder, {(grip + away.x) * Sign(side), away.y}, {.duration = duration, .ease = Ease::InQuad});
  RotateTo(holder, -tumble * Sign(side), {.duration = duration});
}

}  // namespace zib
