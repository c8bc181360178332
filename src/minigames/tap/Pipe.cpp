/*
 * Moves one item at a time up and down on a lift. A pop-up starts the rise and schedules the
 * sinking, and a tap or an outside call can bring the sinking forward. The pipe counts as busy
 * until the lift is down and hidden.
 */
#include "minigames/tap/Pipe.h"

#include "engine/animation/Tween.h"
#include "minigames/parts/WhenDown.h"

namespace zib {
namespace {

constexpr Vec2 sunk{0, -230};
constexpr float riseTime = 0.24f;
constexpr float sinkTime = 0.2f;
constexpr float duckTime = 0.12f;

}  // namespace

void Pipe::OnCreate() {
  for (std::size_t i = 0; i < widgets.buttons.size(); ++i)
    widgets.buttons[i]->pressed.Connect(*this, WhenDown([this, i] { Tap(i); }));
}

void Pipe::Tap(std::size_t item) {
  // Goes first, so that one item can't be tapped twice while it sinks.
  widgets.buttons[item]->GetObject().Hide();
  Duck(duckTime);
  Squash();
  tapped.Raise(static_cast<TapItem>(item));
}

void Pipe::PopUp(TapItem item, float showTime) {
  for (std::size_t i = 0; i < widgets.items.size(); ++i) {
    widgets.items[i]->SetActive(static_cast<TapItem>(i) == item);
    widgets.buttons[i]->GetObject().SetActive(static_cast<TapItem>(i) == item);
  }
  widgets.lift->position = sunk;
  widgets.lift->Show();
  MoveTo(*widgets.lift, {0, 0}, {.duration = riseTime, .ease = Ease::OutBack});
  // For a show time of 1 second the sinking starts at 0.8 and ends at 1.
  After("Sink", showTime - sinkTime, [this] { Duck(sinkTime); });
  Squash();
  poppedUp.Raise(item);
}

void Pipe::Duck(float seconds) {
  // Drops the scheduled sinking, which could otherwise pull down the next item early.
  Cancel("Sink");
  MoveTo(*widgets.lift, sunk, {.duration = seconds, .ease = Ease::InQuad, .onComplete = [this] {
                                 widgets.lift->Hide();
                                 for (const auto& button : widgets.buttons) button->GetObject().Hide();
                               }});
}

void Pipe::Squash() {
  GetObject().scale = {1.1f, 0.88f};
  ScaleTo(GetObject(), Vec2{1}, {.duration = 0.6f, .ease = Ease::OutElastic});
}

}  // namespace zib
