/*
 * Runs one stone through its round: placed with or without a pickup, standing, falling once the
 * pet leaves, retired. Whoever listens to the retired signal can place it again within that very
 * call.
 */
#include "minigames/carrothop/CarrotHopPlatformLogic.h"

#include "engine/animation/Tween.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

namespace zib {
namespace {

constexpr float fallTime = 2;
constexpr float fallTurn = 70;
constexpr float hoverHeight = 52;
constexpr float hoverReach = 6;
constexpr float hoverSpeed = 4;

}  // namespace

void CarrotHopPlatformLogic::Place(int newStep, Vec2 at, Random& random) {
  step = newStep;
  isFalling = false;
  SetPickup(DrawPickup(random, pickup));
  GetObject().position = at;
  GetObject().rotation = 0;
  GetObject().Show();
}

Pickup CarrotHopPlatformLogic::Collect() {
  const Pickup taken = pickup;
  SetPickup(Pickup::None);
  return taken;
}

void CarrotHopPlatformLogic::DoMove() {
  isFalling = true;
  Object& stone = GetObject();
  RotateTo(stone, fallTurn, {.duration = fallTime});
  MoveTo(stone, stone.position - Vec2{0, Display::leastHeight},
         {.duration = fallTime, .ease = Ease::OutQuad, .onComplete = [this] { Retire(); }});
}

void CarrotHopPlatformLogic::Retire() {
  // The order matters: the listener may place the stone during Raise. A fall still running would
  // then drag it away, and a later Hide would undo its Show.
  StopTweens(GetObject());
  GetObject().Hide();
  retired.Raise();
}

void CarrotHopPlatformLogic::OnUpdate() {
  if (pickup == Pickup::None) return;
  // The step as an offset puts neighbours out of time with each other; the height runs from 46 to
  // 58.
  const auto swing = static_cast<float>(std::sin(GetScene().Now() * hoverSpeed + step));
  coins->position.y = clock->position.y = hoverHeight + hoverReach * swing;
}

void CarrotHopPlatformLogic::SetPickup(Pickup newPickup) {
  pickup = newPickup;
  coins->SetActive(pickup == Pickup::Coins);
  clock->SetActive(pickup == Pickup::Clock);
}

}  // namespace zib
