// Sets something off each time that its object comes on screen.
#pragma once

#include "engine/scene/Component.h"

namespace zib {

class WhenShown : public Component {
 public:
  explicit WhenShown(std::function<void()> call) : call(std::move(call)) {}

 private:
  void OnEnable() override { call(); }

  std::function<void()> call;
};

}  // namespace zib
