// A reference to an object or component that reads as none once its target is gone.
#pragma once

#include <cassert>

#include "engine/core/Owner.h"

namespace zib {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : target(&target), watch(target) {}

  T* Get() const { return watch ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(Get());
    return *target;
  }

 private:
  T* target = nullptr;
  Owner::Watch watch;
};

}  // namespace zib
