/*
 * Turns a moment into a decimal text and back; the mark is the sign bit, so each packed text is a
 * negative number.
 */
#include "shell/PackedTime.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zib {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr Ticks yearOneTo1970 = sys_days(1970y / 1 / 1) - sys_days(1y / 1 / 1);
constexpr std::int64_t tickRange = std::int64_t{1} << 62;
constexpr std::int64_t localMark = std::numeric_limits<std::int64_t>::min();
// What the 62 bits can hold.
constexpr Instant earliest = sys_days(0y / 12 / 31) + 1s;
// Well below the 62-bit limit, which falls in about the year 14614, so no late date is taken for a
// wrapped one.
constexpr Instant latest = sys_days(14000y / 1 / 1);

}  // namespace

std::string PackTime(Instant time) {
  const Ticks ticks = std::clamp(time, earliest, latest).time_since_epoch() + yearOneTo1970;
  // The start of 1970 is 621355968000000000 ticks and becomes "-8602016068854775808".
  return std::to_string((ticks.count() & (tickRange - 1)) | localMark);
}

std::optional<LocalTime> UnpackTime(std::string_view text, const Clock& clock) {
  std::int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), packed);
  if (error != std::errc() || end != text.end()) return std::nullopt;

  Ticks ticks{packed & (tickRange - 1)};
  // Without the mark the ticks already are a wall-clock reading, so no zone is applied.
  if (!(packed & localMark)) return LocalTime(floor<microseconds>(ticks - yearOneTo1970));
  // The first hours of the year 1 can lie before it in UTC; such a count has wrapped around.
  if (ticks > Ticks(tickRange) - days(1)) ticks -= Ticks(tickRange);
  const LocalTime local = clock.ToLocal(Instant(floor<microseconds>(ticks - yearOneTo1970)));
  // A reading before the year 1 moves on a day: 23:00 on its eve becomes 23:00 on 1 January.
  return local.time_since_epoch() < -yearOneTo1970 ? local + days(1) : local;
}

}  // namespace zib
