/*
 * Percent-encodes text byte by byte, sparing letters, digits, "-._~" and the characters of `kept`.
 */
#include "platform/Links.h"

#include <fmt/core.h>

namespace zib {

std::string EscapeUrl(std::string_view text, std::string_view kept) {
  constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    const bool isKept = plain.find(c) != plain.npos || kept.find(c) != kept.npos;
    // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in UTF-8
    // becomes "%C3%A9".
    escaped += isKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace zib
