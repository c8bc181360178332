// Opens a web or mail address in whatever program the system has for it.
#pragma once

#include <string>

namespace zib {

class Links {
 public:
  virtual ~Links() = default;

  virtual void Open(const std::string& address) = 0;
};

}  // namespace zib
