// Tells whether the device is connected. The game itself never sends anything.
#pragma once

namespace zib {

class Network {
 public:
  virtual ~Network() = default;

  virtual bool IsReachable() const = 0;
};

}  // namespace zib
