// A wall of badges, each with a bar that fills as its achievement comes nearer.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

// `progressOf` answers from 0 to 1 for an achievement's id.
void BuildAchievementsScreen(Object& overlay, const std::function<float(std::string_view)>& progressOf);

}  // namespace zib
