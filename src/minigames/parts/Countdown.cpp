/*
 * Takes a second off at each tick of a repeating timer. At zero it stops, shows the notice, and
 * opens the continue menu after a short wait; a continue leads back to `Begin`. Creation shows the
 * count without starting it.
 */
#include "minigames/parts/Countdown.h"

namespace zib {
namespace {

constexpr int warningFrom = 5;
constexpr float noticeTime = 1.5f;

}  // namespace

void Countdown::OnCreate() {
  Show();
  game.frame.continued.Connect(*this, [this] { Begin(); });
}

void Countdown::Begin() {
  // Drops a menu that is still waiting to open, which would otherwise break into the new count.
  Cancel("GameOver");
  timeOut->Hide();
  isHeld = false;
  timer = fullCount;
  Every("Timer", firstTick, 1, [this] { Timer(); });
}

void Countdown::Add(int seconds) {
  timer = SaturatingAdd(timer, seconds);
  Show();
  Wobble(GetObject());
}

void Countdown::Timer() {
  if (isHeld || !game.frame.IsPlaying()) return;
  // A penalty may have left the count below zero: from -3 this gives 0, and the time is up at this
  // tick.
  timer = std::max(timer - 1, 0);
  Show();
  if (timer > warningFrom) return;
  game.sound.Malus();
  Wobble(GetObject());
  if (timer > 0) return;

  End();
  timeOut->Show();
  game.sound.Malus();
  After("GameOver", noticeTime, [this] {
    timeOut->Hide();
    game.frame.ContinueMenu();
  });
  timedOut.Raise();
}

void Countdown::Show() {
  label->SetNumber(timer);
  label->SetColor(timer <= warningFrom ? palette::Main(Tone::Warning) : palette::ink);
}

}  // namespace zib
