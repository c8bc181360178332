// Draws the visitor's level as the visit is created, and its experience boost when asked.
#pragma once

#include "engine/ui/Label.h"
#include "visit/Visitor.h"

namespace zib {

class VisitorLevelManager : public Component {
 public:
  VisitorLevelManager(Visitor& visitor, Label& levelLabel, Label& boostLabel)
      : visitor(visitor), levelLabel(levelLabel), boostLabel(boostLabel) {}

  void GetBoostValue();

 private:
  void OnCreate() override;

  Visitor& visitor;
  Handle<Label> levelLabel;
  Handle<Label> boostLabel;
};

}  // namespace zib
