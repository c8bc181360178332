// Keeps the time in the save, and on every return measures the time away and notices a new day.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace zib {

// Its creation step and its resume handler must come before those of everything that reads `timeDiff`.
class TimeCompare : public Component {
 public:
  explicit TimeCompare(Shell& shell) : shell(shell) {}

  // From here on, time counts as away.
  void Quit();

 private:
  void OnCreate() override { Compare(); }
  void OnPause(bool paused) override { paused ? Quit() : Compare(); }

  void Compare();
  void NoticeNewDay();
  void SaveTime();

  Shell& shell;
};

// What is left of a countdown after the time away: never more than its full length, nor less than 0.
int CountdownAfter(int secondsLeft, int fullLength, float timeDiff);
// A timer that builds up while the player is away; a clock set back can wind it to 0, but no further.
float TimerAfter(float seconds, float timeDiff);

}  // namespace zib
