// One need as the player sees it: a bar that glides to the value, its percentage, and a change marker.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

class NeedGauge {
 public:
  NeedGauge() = default;
  NeedGauge(ProgressBar& bar, Label& label, Object& marker) : bar(bar), label(label), marker(marker) {}

  void Show(float value);
  // One frame's step towards the value.
  void Glide(float value);
  // The marker shows with the next step, and goes when the change is no longer news.
  void SetModified(bool modified);

 private:
  Handle<ProgressBar> bar;
  Handle<Label> label;
  Handle<Object> marker;
  bool isModified = false;
};

}  // namespace zib
