// A profile on this machine, for which signing in always succeeds.
#pragma once

#include "platform/GameServices.h"

namespace zib {

class LocalGameServices : public GameServices {
 public:
  void Init() override;
  bool IsInitialized() const override { return state == State::SignedIn; }
  void SignOut() override { state = State::SignedOut; }
  void Update() override;

 private:
  enum class State { SignedOut, SigningIn, SignedIn };

  State state = State::SignedOut;
};

}  // namespace zib
