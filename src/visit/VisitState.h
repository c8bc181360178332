// What the visits remember for the whole run: the last draw of every slot and element, and whether the
// last visitor was left asleep.
#pragma once

#include <map>
#include <string>

#include "wardrobe/Look.h"

namespace zib {

struct VisitState {
  // A draw that is refused leaves what the last accepted one wrote.
  Look look;
  // By element, such as "LivingSky"; an element not drawn yet places its first item.
  std::map<std::string, int> decor;
  // The visitor's animation is in its sleep.
  bool isSleeping = false;
};

}  // namespace zib
