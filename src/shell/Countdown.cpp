/*
 * Counts seconds down in memory, writing the count to the preferences whenever it is set and at
 * multiples of 20 while ticking.
 */
#include "shell/Countdown.h"

#include <fmt/core.h>

#include "shell/TimeCompare.h"

namespace zib {
namespace {

constexpr int savedEvery = 20;

}  // namespace

void Countdown::Set(int seconds) {
  timer = seconds;
  shell.prefs.SetInt(key, timer);
}

void Countdown::Resume(int fullLength) {
  Set(CountdownAfter(shell.prefs.Int(key), fullLength, shell.timeDiff));
}

void Countdown::Tick() {
  // From 41, this tick leaves 40 and saves it; the next save is at 20.
  if (--timer % savedEvery == 0) Set(timer);
}

std::string Countdown::Text() const {
  return fmt::format("{:02}:{:02}:{:02}", timer / 3600, timer / 60 % 60, timer % 60);
}

}  // namespace zib
