/*
 * Places the stands and passes them from role to role: waiting, to be reached, under the pet,
 * destroyed. The roles change at once in `MoveStands`, while the objects are still sliding, so a
 * landing has to be judged before that call.
 */
#include "minigames/ninjastick/NinjaStickStandSpawner.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float screenWidth = Display::width;
constexpr float narrowest = 0.5f;
constexpr float widest = 0.8f;

void Slide(Object& stand, float x, std::function<void()> onComplete = {}) {
  MoveTo(stand, {x, stand.position.y},
         {.duration = NinjaStickStandSpawner::slideTime,
          .ease = Ease::InOutSine,
          .onComplete = std::move(onComplete)});
}

}  // namespace

void NinjaStickStandSpawner::OnStart() {
  currentStand = Place(-screenWidth / 2, tuning.standWidth);
  nextStand = SpawnStand(0);
  pendingStand = SpawnStand(screenWidth);
}

void NinjaStickStandSpawner::MoveStands() {
  game.sound.Play("platform");
  Object& left = *currentStand.object;
  Slide(left, -screenWidth, [&left] { left.Destroy(); });
  Slide(*nextStand.object, tuning.StartX());
  // Takes off the screen's width that `SpawnStand` had added, which brings the middle between
  // `nearest` and `farthest`.
  Slide(*pendingStand.object, pendingStand.object->position.x - screenWidth);
  // Works from the inside out: the new stand becomes pending, the old pending one next, and the
  // old next one current. The slides above go by the old roles and so must come first.
  currentStand = std::exchange(nextStand, std::exchange(pendingStand, SpawnStand(screenWidth)));
}

NinjaStickStand NinjaStickStandSpawner::SpawnStand(float distance) {
  const float x = game.random.Float(tuning.nearest, tuning.farthest) + distance;
  return Place(x, tuning.standWidth * game.random.Float(narrowest, widest));
}

NinjaStickStand NinjaStickStandSpawner::Place(float x, float width) {
  Object& stand = buildStand(width);
  stand.position.x = x;
  return {stand, width};
}

}  // namespace zib
