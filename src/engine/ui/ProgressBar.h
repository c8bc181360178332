// A bar whose rounded fill grows from the left as its value goes from 0 to 1.
#pragma once

#include "engine/core/FatalError.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace zib {

class ProgressBar : public Component {
 public:
  // `fill` comes at its full size.
  explicit ProgressBar(Image& fill) : fill(fill), fullSize(FullSize(fill)) { SetValue(0); }

  void SetValue(float newValue) {
    value = Clamp01(newValue);
    const float width = fullSize.x * value;
    fill->size = {width, std::min(width, fullSize.y)};
    fill->GetObject().position.x = (width - fullSize.x) / 2;
  }
  float Value() const { return value; }
  Image& Fill() const { return *fill; }

 private:
  static Vec2 FullSize(const Image& fill) {
    if (!fill.size) throw FatalError("A progress bar's fill has no size");
    return *fill.size;
  }

  Handle<Image> fill;
  Vec2 fullSize;
  float value = 0;
};

}  // namespace zib
