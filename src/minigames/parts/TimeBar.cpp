/*
 * Drains the bar in a routine, and at empty shows the notice and then opens the continue menu. The
 * slider holds the only copy of the value, so what `Add` gives or takes is seen by the routine at
 * its next check.
 */
#include "minigames/parts/TimeBar.h"

namespace zib {
namespace {

constexpr float stepTime = 0.01f;
constexpr float noticeTime = 1;
constexpr float lowBelow = 0.25f;

}  // namespace

void TimeBar::OnStart() {
  Run(TimerStart());
  game.frame.continued.Connect(*this, [this] {
    // Ends the old run first; two routines would drain the bar twice as fast.
    StopRoutines();
    timeOut->Hide();
    Run(TimerStart());
  });
}

void TimeBar::Add(float share) {
  SetValue(Value() + share);
  Wobble(*GetObject().Find("clock"));
}

int TimeBar::SecondsIn(float share) const {
  // Counts one step to a frame. At level 0 with a total of 10 a step is 0.001, so a quarter of the
  // bar is 250 steps, or 5 seconds at 50 frames a second.
  return RoundToInt(share / Step() / static_cast<float>(game.def.frameRate));
}

float TimeBar::Step() const {
  return (std::sqrt(static_cast<float>(level)) / 100 + 0.01f) / static_cast<float>(timeTotalGame);
}

Routine TimeBar::TimerStart() {
  SetValue(1);
  while (Value() > 0) {
    co_await Seconds{stepTime};
    // Outside play the loop keeps waiting but takes nothing off.
    if (game.frame.IsPlaying()) SetValue(Value() - Step());
  }
  game.sound.TimeOut();
  timeOut->Show();
  timedOut.Raise();
  co_await Seconds{noticeTime};
  timeOut->Hide();
  game.frame.ContinueMenu();
}

void TimeBar::SetValue(float value) {
  slider->SetValue(value);
  slider->Fill().color = palette::Main(value < lowBelow ? Tone::Warning : Tone::Go);
}

}  // namespace zib
