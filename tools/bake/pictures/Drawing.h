// All that goes into one picture: its SVG, the definitions that it shares, and its changes of colour.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/IconPackage.h"

namespace zib::bake {

struct Inset;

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
  // Other drawings, each composed by itself, that this one shows by `<use href="#id"/>`.
  std::vector<Inset> insets;
};

struct Inset {
  std::string id;
  Drawing drawing;
};

}  // namespace zib::bake
