// The pet that a visit invents: its rig, its level and needs, and the components that share them.
#pragma once

#include "pet/PetRig.h"
#include "pet/PetState.h"
#include "shell/Shell.h"
#include "shell/VoiceManager.h"
#include "visit/VisitState.h"

namespace zib {

class VisitorAnimationManager;
class VisitorBarManager;
class VisitorCharacterManager;
class VisitorCustom;
class VisitorLevelManager;

struct Visitor {
  Shell& shell;
  VisitState& state;
  PetRig rig;
  VoiceManager& voice;

  // Drawn at the visit's start, and never changed during it.
  int level = 1;
  int boost = 0;
  int stage = 1;
  Needs needs;

  Handle<VisitorLevelManager> levels;
  Handle<VisitorAnimationManager> animation;
  Handle<VisitorBarManager> bar;
  Handle<VisitorCharacterManager> character;
  Handle<VisitorCustom> custom;
};

}  // namespace zib
