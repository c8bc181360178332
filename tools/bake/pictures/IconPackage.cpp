#include "bake/pictures/IconPackage.h"

#include <fmt/core.h>

#include "bake/Files.h"
#include "engine/resources/Data.h"

namespace zib::bake {
namespace {

constexpr float usualSide = 32;

// Keeps an icon's gradients and filters apart from those of the drawing and of other icons.
std::string WithOwnIds(std::string body, const std::string& name) {
  for (std::string_view lead : {" id=\"", "url(#", "href=\"#"}) {
    for (auto at = body.find(lead); at != std::string::npos; at = body.find(lead, at + 1)) {
      body.insert(at + lead.size(), name + "_");
    }
  }
  return body;
}

}  // namespace

std::string IconPackage::Edition() const { return ReadFile(folder / "package.json"); }

// Parsing 100 MB takes seconds, so the records (icons and aliases alike) are found by their indentation.
void IconPackage::Index() {
  constexpr std::string_view opening = "\n\t\t\"", closing = "\n\t\t}";
  text = ReadFile(folder / "icons.json");
  const std::string_view all = text;
  for (auto at = all.find(opening); at != all.npos; at = all.find(opening, at)) {
    const auto name = at + opening.size();
    const auto record = all.find('{', name);
    at = all.find(closing, name);
    if (at == all.npos) break;
    records[all.substr(name, all.find('"', name) - name)] = all.substr(record, at + closing.size() - record);
  }
}

std::optional<std::string> IconPackage::Symbol(const std::string& name) {
  std::call_once(indexed, [this] { Index(); });
  if (!records.contains(name)) return std::nullopt;
  Data icon = Data::Parse(records.at(name), name);
  bool mirrored = false;
  while (const auto parent = icon.Find("parent")) {
    mirrored ^= icon.Bool("hFlip", false);
    icon = Data::Parse(records.at(parent->String()), parent->String());
  }
  const float width = icon.Float("width", usualSide), height = icon.Float("height", usualSide);
  std::string body = WithOwnIds(icon["body"].String(), name);
  if (mirrored) body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", width, body);
  return fmt::format(R"(<symbol id="{}{}" viewBox="0 0 {} {}">{}</symbol>)", idPrefix, name, width, height,
                     body);
}

}  // namespace zib::bake
