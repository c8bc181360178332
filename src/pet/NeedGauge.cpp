#include "pet/NeedGauge.h"

#include <fmt/core.h>

namespace zib {
namespace {

constexpr float step = 0.01f;

Color ColorAt(float fill) {
  constexpr float low = 0.3f;
  constexpr float middling = 0.55f;
  return fill < low ? Color::Hex(0xff7d8c) : fill < middling ? Color::Hex(0xffcf4d) : Color::Hex(0x62dd85);
}

}  // namespace

void NeedGauge::Show(float value) {
  bar->SetValue(value);
  bar->Fill().color = ColorAt(bar->Value());
  label->SetText(fmt::format("{} %", RoundToInt(bar->Value() * 100)));
}

void NeedGauge::Follow(float value) {
  if (!std::exchange(isShown, true)) return Show(value);
  const float fill = bar->Value();
  if (fill >= value - step && fill <= value + step) return;
  Show(fill < value ? fill + step : fill - step);
  if (isModified) marker->alpha = 1;
}

void NeedGauge::SetModified(bool modified) {
  isModified = modified;
  if (!modified) marker->alpha = 0;
}

}  // namespace zib
