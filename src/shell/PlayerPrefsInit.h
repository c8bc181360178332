// Gives a new player the starting state. It runs before anything else of the home scene reads the save.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace zib {

class PlayerPrefsInit : public Component {
 public:
  explicit PlayerPrefsInit(Shell& shell) : shell(shell) {}

 private:
  void OnCreate() override;

  Shell& shell;
};

}  // namespace zib
