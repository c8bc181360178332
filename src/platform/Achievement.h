// One record of "data/achievements". Its id names its saved counter, its picture and its text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace zib {

struct Achievement {
  static std::vector<Achievement> ReadAll(const Resources& resources);

  std::string id;
  // Without one, it is unlocked outright when its key is 1.
  std::optional<int> goal;
  // Not shown until it is earned, since not every player can earn it.
  bool isSecret = false;
};

}  // namespace zib
