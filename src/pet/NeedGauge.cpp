/*
 * Moves the bar one hundredth per call towards its need, and takes the colours and the percentage
 * from the bar's own value, so they match what is drawn.
 */
#include "pet/NeedGauge.h"

#include <fmt/core.h>

namespace zib {
namespace {

constexpr float step = 0.01f;
constexpr float low = 0.3f;
// An empty bar has no fill left to warn with.
constexpr Color lowTrack = Color::Hex(0xffbcc4);

Color ColorAt(float fill) {
  constexpr float middling = 0.55f;
  return fill < low        ? palette::Main(Tone::Warning)
         : fill < middling ? Color::Hex(0xffcf4d)
                           : Color::Hex(0x62dd85);
}

}  // namespace

void NeedGauge::Show(float value) {
  bar->SetValue(value);
  bar->Fill().color = ColorAt(bar->Value());
  bar->GetObject().Get<Image>()->color = bar->Value() < low ? lowTrack : palette::hollow;
  label->SetText(fmt::format("{} %", RoundToInt(bar->Value() * 100)));
}

void NeedGauge::Follow(float value) {
  if (!std::exchange(isShown, true)) return Show(value);
  const float fill = bar->Value();
  // A gap of one step counts as arrived, or the bar would swing around a value between two steps.
  // Returning here also leaves the marker unlit when nothing moves.
  if (fill >= value - step && fill <= value + step) return;
  Show(fill < value ? fill + step : fill - step);
  if (isModified) marker->alpha = 1;
}

void NeedGauge::SetModified(bool modified) {
  isModified = modified;
  if (!modified) marker->alpha = 0;
}

}  // namespace zib
