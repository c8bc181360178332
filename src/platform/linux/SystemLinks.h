// Opens addresses with the desktop's xdg-open.
#pragma once

#include "platform/Links.h"
#include "platform/linux/Programs.h"

namespace zib {

class SystemLinks : public Links {
 public:
  void Open(const std::string& address) override { StartProgram({"xdg-open", address}); }
};

}  // namespace zib
