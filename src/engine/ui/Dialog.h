// A panel that pops in over a dimmed screen, which it blocks, whenever its object is shown.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace zib {

class Dialog : public Component {
 public:
  explicit Dialog(Object& panel) : panel(panel) {}

  // The parent of its contents.
  Object& Panel() const { return *panel; }
  void Open() { GetObject().Show(); }
  void Close();

  Signal<> closed;

 private:
  void OnEnable() override;

  Handle<Object> panel;
};

}  // namespace zib
