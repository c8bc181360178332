// Where named events about how the game is played go.
#pragma once

#include <string_view>

namespace zib {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Send(std::string_view event) = 0;
};

}  // namespace zib
