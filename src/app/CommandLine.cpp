/*
 * Walks the arguments once, from left to right. Next takes an option, and Text, Number or Size
 * takes the value after it from the same span; a value left unread would be the next option.
 * Reject throws with the current option's name in front, which RunProgram logs.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace zib {
namespace {

constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

// Takes the whole text or nothing: `12px` stops at the p and fails, as do an empty text and a
// number too large for T.
template <typename T>
bool Parse(std::string_view text, T& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

}  // namespace

bool CommandLine::Next() {
  if (rest.empty()) return false;
  option = rest.front();
  rest = rest.subspan(1);
  return true;
}

std::string CommandLine::Text() {
  if (rest.empty() || *rest.front() == '\0') Reject("needs a value");
  // The exchange returns the span from before the step, whose front is the value.
  return std::exchange(rest, rest.subspan(1)).front();
}

std::uint64_t CommandLine::Number() {
  std::uint64_t number = 0;
  if (!Parse(Text(), number)) Reject("needs a whole number");
  return number;
}

glm::ivec2 CommandLine::Size() {
  const std::string text = Text();
  const std::size_t cross = text.find('x');
  glm::ivec2 size{0};
  const bool isPair =
      cross != text.npos && Parse(text.substr(0, cross), size.x) && Parse(text.substr(cross + 1), size.y);
  if (!isPair || std::min(size.x, size.y) < smallestSide || std::max(size.x, size.y) > largestSide) {
    Reject(fmt::format("needs a size such as 540x960, each side from {} to {}", smallestSide, largestSide));
  }
  return size;
}

void CommandLine::Reject(std::string_view reason) const {
  throw FatalError(fmt::format("{} {}", option, reason));
}

int RunProgram(int count, char** arguments, int (*program)(CommandLine)) {
  try {
    return program({count, arguments});
  } catch (const std::exception& error) {
    Log("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace zib
