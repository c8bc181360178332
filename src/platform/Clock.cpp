/*
 * Derives the local time, date and hour from Now() and UtcOffset(), so a clock that overrides
 * these two changes all the rest consistently.
 */
#include "platform/Clock.h"

#include <ctime>

namespace zib {

using namespace std::chrono;

seconds Clock::UtcOffset(Instant at) const {
  const std::time_t time = floor<seconds>(at).time_since_epoch().count();
  std::tm local{};
  // A failed conversion counts as UTC.
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

LocalTime Clock::ToLocal(Instant at) const { return LocalTime(at.time_since_epoch() + UtcOffset(at)); }

year_month_day Clock::Today() const { return year_month_day(floor<days>(ToLocal(Now()))); }

int Clock::Hour() const {
  // Read once, so that the hour and the midnight it is counted from belong to the same moment.
  const LocalTime now = ToLocal(Now());
  return static_cast<int>(floor<hours>(now - floor<days>(now)).count());
}

}  // namespace zib
