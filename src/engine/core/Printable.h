// A text from outside the game, such as the name of a file, as it may stand in one line of the log.
#pragma once

#include <string>
#include <string_view>

namespace zib {

// Control characters, and bytes that are not part of well-formed UTF-8, are written as \xNN, and a backslash
// as two.
std::string Printable(std::string_view text);

}  // namespace zib
