// A touch area that sinks and clicks under the finger. What it shows goes on its face.
#pragma once

#include "engine/ui/TouchArea.h"

namespace zib {

class Button : public TouchArea {
 public:
  static constexpr float leastSize = 88;

  Button(Vec2 size, Object& face);

  Object& Face() const { return *face; }
  // Runs the handlers as a tap would.
  void Click() const { clicked.Raise(); }

  std::string sound = "Ui/click";

 private:
  void OnCreate() override;

  void Sink();
  void Rise();

  Handle<Object> face;
};

}  // namespace zib
