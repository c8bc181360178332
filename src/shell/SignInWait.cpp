/*
 * A new call drops the earlier wait, and a wait ends itself before its request runs, so later
 * sign-ins do not repeat it.
 */
#include "shell/SignInWait.h"

#include "shell/Controller.h"

namespace zib {

void SignInWait::Then(std::function<void()> request) {
  waiting.Revoke();
  if (shell.gameServices.IsInitialized()) return request();
  shell.controller->Connect();
  shell.gameServices.signInSucceeded.Connect(waiting, [this, request = std::move(request)] {
    waiting.Revoke();
    request();
  });
}

}  // namespace zib
