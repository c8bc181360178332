// Finds and starts the desktop's helper programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zib {

bool IsOnPath(std::string_view program);

// The first argument names the program; no shell sees any of them. Does not wait, and logs a failure.
void StartProgram(std::vector<std::string> arguments);

}  // namespace zib
