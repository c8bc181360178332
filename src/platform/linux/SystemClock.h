// The machine's own wall clock.
#pragma once

#include "platform/Clock.h"

namespace zib {

class SystemClock : public Clock {
 public:
  Instant Now() const override {
    return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
  }
};

}  // namespace zib
