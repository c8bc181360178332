// The saved form of a moment: 62 bits of 100 ns ticks since the year 1, under a mark for "local", in decimal.
#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"

namespace zib {

std::string PackTime(Instant time);
// What the wall clock read at that moment; none for a text that is no such number.
std::optional<LocalTime> UnpackTime(std::string_view text, const Clock& clock);

}  // namespace zib
