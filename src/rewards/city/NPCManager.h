// Walks one of the city's pets along its path, facing the way that it goes.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/resources/Data.h"

namespace zib {

struct WalkingPath {
  static WalkingPath Read(const Data& path, Vec2 waitTime);

  std::vector<Vec2> locations;
  // A circuit goes from its last point but one to its first, so the last repeats the first.
  bool loop = false;
  float speed = 1;
  float waitTimeMin = 0;
  float waitTimeMax = 0;
};

class NPCManager : public Component {
 public:
  NPCManager(WalkingPath path, ClipPlayer& animator) : path(std::move(path)), animator(animator) {}

 private:
  void OnEnable() override;

  Routine Walk();
  void ChooseNextPoint();
  void SetDirection();
  Vec2 Target() const { return path.locations[locationIndex]; }

  WalkingPath path;
  Handle<ClipPlayer> animator;
  int locationIndex = 0;
  bool forward = true;
};

}  // namespace zib
