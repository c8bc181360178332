// Shows a setting as a switch. It only shows: whoever owns the setting tells it which way to lie.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

class Toggle : public Component {
 public:
  // The knob starts in its off position, which the on position mirrors.
  Toggle(Object& knob, Object& onTrack) : knob(knob), onTrack(onTrack), offAt(knob.position) {}

  void SetOn(bool on);

 private:
  Handle<Object> knob;
  Handle<Object> onTrack;
  Vec2 offAt;
};

}  // namespace zib
