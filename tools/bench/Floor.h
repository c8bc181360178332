// The least that any game on this machine pays: a bare window that blends three full-screen layers.
#pragma once

#include "platform/Window.h"

namespace zib {

class Floor {
 public:
  explicit Floor(glm::ivec2 size);

  // Returns once the frame is really drawn.
  void Draw();

 private:
  Window window;
};

}  // namespace zib
