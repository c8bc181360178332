// How the UI's space lies in the window: 720 units wide, origin at the centre, y up.
#pragma once

#include "engine/core/Math.h"

namespace zib {

class Display {
 public:
  static constexpr float width = 720;
  static constexpr float leastHeight = 1280;
  static constexpr float greatestHeight = 1800;

  explicit Display(glm::ivec2 pixels)
      : pixels(std::max(pixels.x, 1), std::max(pixels.y, 1)),
        pixelsPerUnit(std::min(Size().x / width, Size().y / leastHeight)) {}

  glm::ivec2 Pixels() const { return pixels; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  float Aspect() const { return Size().x / Size().y; }

  // The whole window in units, and the part of it that the game fills.
  Rect Window() const { return Rect::Around({0, 0}, Size() / pixelsPerUnit); }
  Rect View() const { return Window().Within(Rect::Around({0, 0}, {width, greatestHeight})); }
  // How much further out the top and bottom edges lie than on the shortest screen.
  float Slack() const { return View().max.y - leastHeight / 2; }

  // Pixels count from the top left.
  Vec2 ToPixel(Vec2 point) const { return Size() / 2.f + Vec2{point.x, -point.y} * pixelsPerUnit; }
  Vec2 FromPixel(Vec2 pixel) const { return (pixel - Size() / 2.f) * Vec2{1, -1} / pixelsPerUnit; }

 private:
  Vec2 Size() const { return pixels; }

  glm::ivec2 pixels;
  float pixelsPerUnit;
};

}  // namespace zib
