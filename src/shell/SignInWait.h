// Holds back one request until the player is signed in. Keep it as a member: the wait ends with its holder.
#pragma once

#include <functional>

#include "shell/Shell.h"

namespace zib {

class SignInWait {
 public:
  explicit SignInWait(Shell& shell) : shell(shell) {}

  // Runs `request` now if the player is signed in. Otherwise starts a sign-in, and `request`, in place of any
  // earlier one, waits for the next that succeeds.
  void Then(std::function<void()> request);

 private:
  Shell& shell;
  Lease waiting;
};

}  // namespace zib
