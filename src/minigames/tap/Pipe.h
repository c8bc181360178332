// One pipe, out of which an item rises, waits to be tapped and sinks again.
#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/TouchArea.h"
#include "minigames/tap/TapRules.h"

namespace zib {

struct PipeWidgets {
  // Carries the items, and is out of the pipe at y = 0.
  Handle<Object> lift;
  // By `TapItem`.
  std::array<Handle<Object>, 4> items;
  std::array<Handle<TouchArea>, 4> buttons;
};

class Pipe : public Component {
 public:
  explicit Pipe(PipeWidgets widgets) : widgets(std::move(widgets)) {}

  void PopUp(TapItem item, float showTime);
  void Duck(float seconds);
  bool IsBusy() const { return widgets.lift->IsActive(); }

  Signal<TapItem> poppedUp;
  Signal<TapItem> tapped;

 private:
  void OnCreate() override;
  void Tap(std::size_t item);
  void Squash();

  PipeWidgets widgets;
};

}  // namespace zib
