// The parts of a locale's name, which has the form language_COUNTRY.encoding@modifier.
#pragma once

#include <string>
#include <string_view>

namespace zib {

struct LocaleName {
  static LocaleName Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t gap = name.find_first_of("_-");
    return {.language = std::string(name.substr(0, gap)),
            .country = gap == name.npos ? "" : std::string(name.substr(gap + 1))};
  }

  std::string language;
  std::string country;
};

}  // namespace zib
