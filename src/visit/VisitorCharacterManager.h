// Brings the visitor up at the start of the visit, and hides it behind its dream while it sleeps.
#pragma once

#include "visit/Visitor.h"

namespace zib {

class VisitorCharacterManager : public Component {
 public:
  VisitorCharacterManager(Visitor& visitor, Object& sleepMarker)
      : visitor(visitor), character(visitor.rig.character), onomatopee(sleepMarker) {}

  // Outside the bedroom a sleeping visitor is seen as its dream, and in it, asleep in its bed. Nothing wakes
  // it: the player only looks in on a visitor.
  void PetSleepHide();
  void PetSleepShow();

 private:
  void OnStart() override { Init(); }

  void Init();
  bool IsAsleep() const { return visitor.needs.isSleeping; }

  Visitor& visitor;
  Handle<Object> character;
  Handle<Object> onomatopee;
};

}  // namespace zib
