// A knob that a finger moves along a level track, from 0 at the left end to 1 at the right.
#pragma once

#include "engine/ui/TouchArea.h"

namespace zib {

class Slider : public TouchArea {
 public:
  Slider(float length, Object& knob);

  float Value() const { return value; }
  void SetValue(float newValue);

  Signal<> changed;

 private:
  void OnCreate() override;

  void FollowFinger();

  float length;
  Handle<Object> knob;
  float value = 0;
};

}  // namespace zib
