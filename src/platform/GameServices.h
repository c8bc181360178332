// The player's profile. Init starts a sign-in, which is answered on a later frame.
#pragma once

#include "engine/core/Signal.h"

namespace zib {

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void Init() = 0;
  // True from a successful sign-in until the sign-out.
  virtual bool IsInitialized() const = 0;
  virtual void SignOut() = 0;
  // Delivers the answers that are due; called once a frame.
  virtual void Update() = 0;

  Signal<> signInSucceeded;
  Signal<> signInFailed;
};

}  // namespace zib
