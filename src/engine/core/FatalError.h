// A reason why the game cannot run, worded as the one line that it prints before it exits.
#pragma once

#include <stdexcept>

namespace zib {

class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zib
