/*
 * Lowers the letters of a game's name for its leaderboard's key; taking each as unsigned char
 * matters, because std::tolower is undefined for negative values.
 */
#include "minigames/frame/GameDef.h"

#include <algorithm>
#include <cctype>

namespace zib {

std::string GameDef::LowerName() const {
  std::string lower = name;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace zib
