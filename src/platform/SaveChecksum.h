// A sum over every key and value of a save, which a changed bit in any of them changes, and which a change of
// one key updates without reading the others.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/SavedValues.h"

namespace zib {

class SaveChecksum {
 public:
  // What a save from before checksums holds in their place. A sum that comes to it is kept as 1.
  static constexpr std::uint32_t none = 0;

  SaveChecksum() = default;
  explicit SaveChecksum(const SavedValues& values);

  void Add(std::string_view key, const SavedValue& value) { sum += RowOf(key, value); }
  void Remove(std::string_view key, const SavedValue& value) { sum -= RowOf(key, value); }
  std::uint32_t Value() const { return sum == none ? 1 : sum; }

 private:
  static std::uint32_t RowOf(std::string_view key, const SavedValue& value);

  std::uint32_t sum = 0;
};

}  // namespace zib
