// A synchronous event: raising it calls its handlers in the order in which they were connected.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace zib {

template <typename... Args>
class Signal : private Owner {
 public:
  using Handler = std::function<void(Args...)>;

  // The connection ends with `owner`.
  void Connect(const Owner& owner, Handler handler) {
    std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
    slots.push_back({owner, std::make_shared<Handler>(std::move(handler))});
  }

  // For a handler whose captures outlive the signal, as within one screen.
  void Connect(Handler handler) { Connect(*this, std::move(handler)); }

  void Raise(Args... args) const {
    // A copy, because a handler may connect another.
    for (const Slot& slot : std::vector(slots)) {
      if (slot.owner) (*slot.handler)(args...);
    }
  }

 private:
  struct Slot {
    Watch owner;
    std::shared_ptr<Handler> handler;
  };

  std::vector<Slot> slots;
};

}  // namespace zib
