#include "engine/core/Printable.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace zib {
namespace {

constexpr char32_t largestCodePoint = 0x10ffff;
constexpr char32_t firstSurrogate = 0xd800;
constexpr char32_t lastSurrogate = 0xdfff;
constexpr unsigned char deleteByte = 0x7f;
// U+0080 to U+009F, the second row of control characters, all begin with this byte in UTF-8.
constexpr unsigned char secondControlsLead = 0xc2;
constexpr unsigned char lastSecondControl = 0x9f;

bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == deleteByte;
  return sequence.size() == 2 && lead == secondControlsLead &&
         static_cast<unsigned char>(sequence[1]) <= lastSecondControl;
}

// The length of the well-formed sequence at the start, or 0.
std::size_t SequenceAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  if (length == 0 || length > text.size() || lead > 0xf4) return 0;
  char32_t point = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0) != 0x80) return 0;
    point = point << 6 | (next & 0x3f);
  }
  // Shorter forms of a code point, the halves of UTF-16 pairs and what lies beyond Unicode are not UTF-8.
  constexpr char32_t smallestOf[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = point >= firstSurrogate && point <= lastSurrogate;
  return point < smallestOf[length] || isSurrogate || point > largestCodePoint ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceAt(text);
    if (length == 0 || IsControl(text.substr(0, length))) {
      for (const char byte : text.substr(0, std::max<std::size_t>(length, 1)))
        printable += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
      text.remove_prefix(std::max<std::size_t>(length, 1));
    } else if (text[0] == '\\') {
      // Doubled, so that a backslash in the text is never read as the start of an escape.
      printable += "\\\\";
      text.remove_prefix(1);
    } else {
      printable += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return printable;
}

}  // namespace zib
