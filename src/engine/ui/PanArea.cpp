/*
 * Moves a map under the finger and lets it glide on after release. Drags move it at once and are
 * summed up for the frame; OnUpdate() turns the sum into a speed while held, and spends that speed
 * afterwards.
 */
#include "engine/ui/PanArea.h"

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr float friction = 5;
constexpr float restingSpeed = 4;

}  // namespace

void PanArea::OnCreate() {
  pressed.Connect([this](bool isDown) { isHeld = isDown; });
  dragged.Connect([this](Vec2 movement) {
    movedThisFrame += movement;
    MoveBy(movement);
  });
}

void PanArea::OnUpdate() {
  const Vec2 moved = std::exchange(movedThisFrame, Vec2{0});
  const float seconds = DeltaTime();
  if (seconds <= 0) return;
  if (isHeld) {
    // Older frames fade by half, so a finger that rests before lifting stops the glide: 800, 400,
    // 200.
    speed = (speed + moved / seconds) / 2.f;
    return;
  }
  // The exponential makes the slowdown independent of the frame rate.
  speed = Length(speed) < restingSpeed ? Vec2{0} : speed * std::exp(-friction * seconds);
  MoveBy(speed * seconds);
}

void PanArea::SetScale(float scale) {
  // Keeps the same point of the map in the middle; the empty move then applies the new limits.
  map->position *= scale / map->scale.x;
  map->scale = Vec2{scale};
  MoveBy(Vec2{0});
}

void PanArea::MoveBy(Vec2 movement) {
  const Vec2 spare = (mapSize * map->scale - GetEngine().display.View().Size()) / 2.f;
  for (const int axis : {0, 1}) {
    // A map smaller than the view has no reach and stays centred.
    const float reach = std::max(spare[axis], 0.f);
    map->position[axis] = std::clamp(map->position[axis] + movement[axis], -reach, reach);
  }
}

}  // namespace zib
