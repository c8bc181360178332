// A short text that changes whenever anything that was added to it does.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace zib::bake {

class Fingerprint {
 public:
  template <typename... Values>
  Fingerprint& Add(const Values&... values) {
    ((hash = hash * multiplier + std::hash<Values>{}(values) + 1), ...);
    return *this;
  }

  std::string Text() const { return fmt::format("{:016x}", hash); }

 private:
  static constexpr std::size_t multiplier = 0x9e3779b97f4a7c15;

  std::size_t hash = 0;
};

}  // namespace zib::bake
