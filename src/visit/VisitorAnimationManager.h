// Drives the visitor's state machine: its age, its mood, now and then a need, its sleep and its place.
#pragma once

#include "pet/Placements.h"
#include "visit/Visitor.h"

namespace zib {

class VisitorAnimationManager : public Component {
 public:
  VisitorAnimationManager(Visitor& visitor, Placements placements)
      : visitor(visitor), clip(*visitor.rig.clip), placements(std::move(placements)) {}

  // Walks to the visitor's place in that room.
  void Place(Spot spot);
  // Falls asleep, or wakes when asleep already.
  void SleepEntry();
  void NoGift();
  bool IsAsleep() const { return visitor.state.isSleeping; }
  // The visit is left: the next visitor starts awake.
  void Quit() { visitor.state.isSleeping = false; }

 private:
  void OnCreate() override;
  void OnStart() override { visitor.voice.Pitch(visitor.stage); }

  void InitIdleAll();
  void RandomAnimation();
  int React(std::string_view parameter, int variants);

  Visitor& visitor;
  Animator& clip;
  Placements placements;
};

}  // namespace zib
