// When the body or the teeth count as dirty, what it takes to clean them, and what that pays.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

struct CleaningRules {
  explicit CleaningRules(const Data& data)
      : dirtyAbove(data["dirtyAbove"].Positive()),
        contacts(data["contacts"].Int(1)),
        coins(data["coins"].Int(0)),
        points(data["points"].Int(0)) {}

  // Seconds on the dirt timer.
  float dirtyAbove;
  // Of the sponge on the body, or of the brush on one row.
  int contacts;
  int coins;
  int points;
};

}  // namespace zib
