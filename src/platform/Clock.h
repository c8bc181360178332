// The wall clock and the time zone.
#pragma once

#include <chrono>

namespace zib {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant Now() const = 0;
  // The system's time zone, unless a clock knows better.
  virtual std::chrono::seconds UtcOffset(Instant at) const;

  LocalTime ToLocal(Instant at) const;
  std::chrono::year_month_day Today() const;
  int Hour() const;
};

}  // namespace zib
