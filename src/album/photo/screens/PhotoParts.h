// What the studio's page and its print have in common.
#pragma once

#include <string>
#include <string_view>

namespace zib {

inline std::string PhotoPicture(std::string_view name) {
  return "Atlas/Purikura/Purikura/" + std::string(name);
}

}  // namespace zib
