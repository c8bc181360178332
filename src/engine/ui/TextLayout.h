// Breaks UTF-8 text into lines and picks the largest size at which they fit a box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zib {

struct TextLayout {
  struct Line {
    std::string text;
    // In ems.
    float width;
  };
  using Measure = std::function<float(const std::string&)>;

  static constexpr float lineSpacing = 1.15f;

  static TextLayout Fit(std::string_view text, Vec2 box, float largestSize, const Measure& widthInEms);

  float size = 0;
  std::vector<Line> lines;
};

// Takes the first character off `text`, which must not be empty.
char32_t PopCharacter(std::string_view& text);

}  // namespace zib
