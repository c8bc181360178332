// Opens the address of a page or a mail in whatever program the system has for it.
#pragma once

#include <string>
#include <string_view>

namespace zib {

class Links {
 public:
  virtual ~Links() = default;

  virtual void Open(const std::string& address) = 0;
};

// Makes any text safe as a part of an address; the characters of `kept` stay as they are.
std::string EscapeUrl(std::string_view text, std::string_view kept = {});

}  // namespace zib
