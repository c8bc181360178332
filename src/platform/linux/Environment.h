// Reads the process's environment variables.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace zib {

// The first of the variables that is set and not empty; otherwise empty.
inline std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "";
}

// The entries of a list such as PATH, without the empty ones.
inline std::vector<std::string> SplitAtColons(std::string_view list) {
  std::vector<std::string> entries;
  for (const auto entry : std::views::split(list, ':')) {
    if (!entry.empty()) entries.emplace_back(entry.begin(), entry.end());
  }
  return entries;
}

}  // namespace zib
