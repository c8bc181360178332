/*
 * A routine started on enabling moves the object to its target point, picks the next point, turns
 * the figure towards it and waits a random time before walking on.
 */
#include "rewards/city/NPCManager.h"

#include "engine/Engine.h"

namespace zib {

WalkingPath WalkingPath::Read(const Data& path, Vec2 waitTime) {
  path.AllowOnly({"points", "loop", "speed"});
  WalkingPath read{.loop = path.Bool("loop", false),
                   .speed = path["speed"].Positive(),
                   .waitTimeMin = waitTime.x,
                   .waitTimeMax = waitTime.y};
  for (const Data& point : path["points"].Items()) read.locations.push_back(point.Pair());
  if (read.locations.size() < 2) path["points"].Fail("needs two points at least");
  return read;
}

void NPCManager::OnEnable() {
  SetDirection();
  Run(Walk());
}

Routine NPCManager::Walk() {
  Vec2& position = GetObject().position;
  for (;;) {
    while (position != Target()) {
      const Vec2 way = Target() - position;
      const float step = path.speed * DeltaTime();
      // The last step lands exactly on the target, or the comparison above would never end. With
      // 10 to go and a step of 4 it covers 4/10 of the way; with 3 to go it arrives.
      position = Length(way) <= step ? Target() : position + way * (step / Length(way));
      co_await NextFrame{};
    }
    ChooseNextPoint();
    co_await Seconds{GetEngine().random.Float(path.waitTimeMin, path.waitTimeMax)};
  }
}

void NPCManager::ChooseNextPoint() {
  locationIndex += forward ? 1 : -1;
  SetDirection();
  // Three points without a loop are visited as 0, 1, 2, 1, 0. With a loop, reaching for the last
  // point becomes index 0, which is the same place.
  const bool isLast = locationIndex + 1 == std::ssize(path.locations);
  if (isLast && path.loop) locationIndex = 0;
  if (isLast || locationIndex == 0) forward = locationIndex == 0;
}

void NPCManager::SetDirection() {
  const Vec2 way = Target() - GetObject().position;
  if (way == Vec2{0}) return;
  if (std::abs(way.y) <= std::abs(way.x)) return animator->Play(way.x < 0 ? "Direction2" : "Direction4");
  animator->Play(way.y > 0 ? "Direction1" : "Direction3");
}

}  // namespace zib
