// Reports the player's counters as achievements, and has their screen shown.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Achievement.h"
#include "shell/SignInWait.h"

namespace zib {

class Trophy : public Component {
 public:
  Trophy(Shell& shell, std::vector<Achievement> achievements)
      : shell(shell), achievements(std::move(achievements)), signIn(shell) {}

  void Reussites();

 private:
  void ReportAndShow();

  Shell& shell;
  std::vector<Achievement> achievements;
  SignInWait signIn;
};

}  // namespace zib
