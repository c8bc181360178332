#include "platform/SaveChecksum.h"

#include <bit>
#include <type_traits>

namespace zib {
namespace {

// FNV-1a: every bit of the input reaches the low half of the hash, which is what a save keeps.
class RowHash {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) Add(static_cast<unsigned char>(byte));
  }
  void Add(std::uint8_t byte) {
    constexpr std::uint64_t prime = 1099511628211u;
    hash = (hash ^ byte) * prime;
  }
  // In the same order on every machine.
  void Add(std::uint32_t number) {
    constexpr int byteBits = 8;
    for (int shift = 0; shift < 32; shift += byteBits) Add(static_cast<std::uint8_t>(number >> shift));
  }

  std::uint32_t Folded() const { return static_cast<std::uint32_t>(hash ^ (hash >> 32)); }

 private:
  std::uint64_t hash = 14695981039346656037u;
};

}  // namespace

SaveChecksum::SaveChecksum(const SavedValues& values) {
  for (const auto& [key, value] : values) Add(key, value);
}

std::uint32_t SaveChecksum::RowOf(std::string_view key, const SavedValue& value) {
  RowHash row;
  row.Add(static_cast<std::uint32_t>(key.size()));
  row.Add(key);
  row.Add(static_cast<std::uint8_t>(value.index()));
  std::visit(
      [&](const auto& typed) {
        using T = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<T, std::string>) {
          row.Add(std::string_view(typed));
        } else if constexpr (std::is_same_v<T, float>) {
          // -0 is stored as 0 by some and equals it for all.
          row.Add(std::bit_cast<std::uint32_t>(typed == 0 ? 0.0f : typed));
        } else {
          row.Add(static_cast<std::uint32_t>(typed));
        }
      },
      value);
  return row.Folded();
}

}  // namespace zib
