// Counts the machine as connected when an interface other than loopback is up and has an address.
#pragma once

#include "platform/Network.h"

namespace zib {

class SystemNetwork : public Network {
 public:
  bool IsReachable() const override;
};

}  // namespace zib
