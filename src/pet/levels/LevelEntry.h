// One thing that a level brings, as its bonus panel shows it.
#pragma once

#include <functional>
#include <string>

namespace zib {

struct LevelEntry {
  // On the panel it is "bonus.<name>".
  std::string name;
  std::string picture;
  std::string caption;
  // Leads to the thing; without one, the entry is a picture and no button.
  std::function<void()> action;
};

}  // namespace zib
