#include "platform/linux/LocalGameServices.h"

namespace zib {

void LocalGameServices::Init() {
  if (state == State::SignedOut) state = State::SigningIn;
}

void LocalGameServices::Update() {
  if (state != State::SigningIn) return;
  state = State::SignedIn;
  signInSucceeded.Raise();
}

}  // namespace zib
