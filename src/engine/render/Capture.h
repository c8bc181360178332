// A picture of the screen, taken while the game runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace zib {

struct Capture {
  glm::ivec2 size{0};
  // Opaque RGBA, top row first.
  std::vector<std::uint8_t> pixels;
  // The same on the graphics card, covering `bounds` as the screen did.
  std::shared_ptr<const Picture> picture;
};

// Uploads the pixels; the picture owns its texture.
Capture MakeCapture(glm::ivec2 size, std::vector<std::uint8_t> pixels, const Rect& bounds);

}  // namespace zib
