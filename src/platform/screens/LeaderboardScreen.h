// A podium with the player's own best scores on one leaderboard.
#pragma once

#include <cstdint>
#include <span>

#include "engine/ui/Kit.h"

namespace zib {

inline constexpr std::size_t podiumPlaces = 3;

// The leaderboard's id names its picture and its title. The highest score comes first.
void BuildLeaderboardScreen(Object& overlay, std::string_view id, std::span<const std::int64_t> scores);

}  // namespace zib
