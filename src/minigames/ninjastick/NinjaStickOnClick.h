// Turns a press and its release into one stick, and takes no other until that one has been walked.
#pragma once

#include "minigames/ninjastick/NinjaStickStickController.h"

namespace zib {

class NinjaStickOnClick : public Component {
 public:
  NinjaStickOnClick(NinjaStickStickController& stick, Object& tuto) : stick(stick), tuto(tuto) {}

  void Press();
  void Release();
  void Rearm() { isRelease = false; }
  bool IsReady() const { return !isPlaying && !isRelease; }

 private:
  NinjaStickStickController& stick;
  Handle<Object> tuto;
  bool isPlaying = false;
  bool isRelease = false;
};

}  // namespace zib
