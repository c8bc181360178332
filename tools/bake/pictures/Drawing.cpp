#include "bake/pictures/Drawing.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

#include "engine/core/FatalError.h"

namespace zib::bake {
namespace {

// The colour or the reference whose '#' is at `at`.
std::string_view HashWord(std::string_view text, std::size_t at) {
  return text.substr(at, text.find_first_of("\"'),;} \t\r\n<", at) - at);
}

std::set<std::string> IconsNamedIn(std::string_view text) {
  const std::string lead = fmt::format("#{}", IconPackage::idPrefix);
  std::set<std::string> names;
  for (auto at = text.find(lead); at != text.npos; at = text.find(lead, at + 1)) {
    names.emplace(HashWord(text, at).substr(lead.size()));
  }
  return names;
}

// One pass, so that a palette may swap two colours.
std::string Recolored(std::string_view text, const std::map<std::string, std::string>& palette) {
  std::string result;
  std::size_t copied = 0;
  for (auto at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
    const std::string_view word = HashWord(text, at);
    const auto change = palette.find(Drawing::PaletteKey(word));
    if (change == palette.end()) continue;
    result.append(text.substr(copied, at - copied)).append(change->second);
    copied = at + word.size();
  }
  return result.append(text.substr(copied));
}

// A whole SVG as a group named `id`, which keeps the root's own settings, such as its line caps, but not its
// place on a page.
std::string AsGroup(std::string_view id, std::string_view svg) {
  const std::string text = WithOwnIds(std::string(svg), fmt::format("{}.", id));
  const auto open = text.find("<svg"), body = text.find('>', open), close = text.rfind("</svg>");
  std::string root = text.substr(open + 4, body - open - 4);
  for (const std::string_view attribute : {"xmlns", "xmlns:xlink", "viewBox", "width", "height"}) {
    const std::string lead = fmt::format(R"( {}=")", attribute);
    const auto at = root.find(lead);
    if (at != root.npos) root.erase(at, root.find('"', at + lead.size()) + 1 - at);
  }
  return fmt::format(R"(<g id="{}"{}>{}</g>)", id, root, text.substr(body + 1, close - body - 1));
}

}  // namespace

std::string Drawing::PaletteKey(std::string_view color) {
  const bool isShort = color.size() == std::string_view("#rgb").size();
  std::string key;
  for (unsigned char c : color) key.append(isShort && c != '#' ? 2 : 1, static_cast<char>(std::tolower(c)));
  return key;
}

std::string Drawing::Compose(IconPackage& icons) const {
  std::string defs = sharedDefs;
  for (const std::string& icon : IconsNamedIn(svg + sharedDefs)) {
    const auto symbol = icons.Symbol(icon);
    if (!symbol) Fail(fmt::format("there is no icon \"{}\"", icon));
    defs += *symbol;
  }
  for (const Inset& inset : insets) defs += AsGroup(inset.id, inset.drawing.Compose(icons));
  // At the end, the additions keep the line numbers of errors true and yield to the drawing's own ids.
  std::string whole = svg;
  if (const auto end = whole.rfind("</svg>"); end != whole.npos) {
    whole.insert(end, fmt::format(R"(<defs xmlns:xlink="http://www.w3.org/1999/xlink">{}</defs>)", defs));
  }
  return Recolored(whole, palette);
}

void Drawing::Fail(std::string_view reason) const { throw FatalError(fmt::format("{}: {}", origin, reason)); }

}  // namespace zib::bake
