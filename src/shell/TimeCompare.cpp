/*
 * Measures the absence against the last saved time, then keeps that time fresh, so that a run that
 * ends without `Quit` loses little of the count.
 */
#include "shell/TimeCompare.h"

#include "engine/core/Math.h"
#include "shell/PackedTime.h"

namespace zib {
namespace {

constexpr float firstSave = 2;
constexpr float savePeriod = 25;

}  // namespace

void TimeCompare::Compare() {
  const LocalTime currentDate = shell.clock.ToLocal(shell.clock.Now());
  // Without a readable time the absence counts as 0.
  const LocalTime left = UnpackTime(shell.prefs.String("sysString"), shell.clock).value_or(currentDate);
  NoticeNewDay();
  shell.timeDiff = static_cast<float>(std::chrono::duration<double>(currentDate - left).count());
  shell.prefs.SetFloat("Character_TimeDiff", shell.timeDiff);
  Every("SaveTime", firstSave, savePeriod, [this] { SaveTime(); });
}

void TimeCompare::NoticeNewDay() {
  const std::chrono::year_month_day today = shell.clock.Today();
  const auto day = static_cast<int>(unsigned{today.day()});
  // Year and month make one rising number: December 2023 is 202312 and January 2024 is 202401. It
  // catches a return on the same day of a later month.
  const int month = int{today.year()} * 100 + static_cast<int>(unsigned{today.month()});
  if (shell.prefs.Int("Today") != day || shell.prefs.Int("Today_Month", month) < month) shell.newDay = true;
  shell.prefs.SetInt("Today", day);
  shell.prefs.SetInt("Today_Month", month);
}

void TimeCompare::SaveTime() { shell.prefs.SetString("sysString", PackTime(shell.clock.Now())); }

void TimeCompare::Quit() {
  SaveTime();
  shell.newDay = false;
}

int CountdownAfter(int secondsLeft, int fullLength, float timeDiff) {
  // With 100 left of 300, 30.9 seconds away leave 70, and a clock set back by 500 gives 600, cut
  // to 300.
  return std::clamp(SaturateToInt(secondsLeft - std::trunc(double{timeDiff})), 0, fullLength);
}

float TimerAfter(float seconds, float timeDiff) {
  return std::clamp(seconds + timeDiff, 0.f, std::numeric_limits<float>::max());
}

}  // namespace zib
