// Diagnostic lines for whoever runs the game; the player never sees them.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace zib {

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  std::fprintf(stderr, "zib: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

}  // namespace zib
