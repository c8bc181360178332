// All that goes into one picture: its SVG, the definitions that it shares, and its changes of colour.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bake/pictures/IconPackage.h"

namespace zib::bake {

struct Drawing {
  // Lower case with six digits, so that equal colours are equal texts.
  static std::string PaletteKey(std::string_view color);

  // The SVG, standing by itself.
  std::string Compose(IconPackage& icons) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string name;
  // Where a person would mend it.
  std::string origin;
  std::string svg;
  std::string sharedDefs;
  std::map<std::string, std::string> palette;
  std::optional<std::array<float, 4>> slice;
};

}  // namespace zib::bake
