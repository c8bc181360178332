// One need as the player sees it: a bar that glides to the value, its percentage, and a change marker.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

class NeedGauge {
 public:
  NeedGauge() = default;
  NeedGauge(ProgressBar& bar, Label& label, Object& marker) : bar(bar), label(label), marker(marker) {}

  // One frame's step towards the value. The first goes all the way.
  void Follow(float value);
  // The marker shows with the next step, and goes when the change is no longer news.
  void SetModified(bool modified);

 private:
  void Show(float value);

  Handle<ProgressBar> bar;
  Handle<Label> label;
  Handle<Object> marker;
  bool isModified = false;
  bool isShown = false;
};

}  // namespace zib
