/*
 * Icons are looked up by name in the packages, in the order of the sources, and returned as SVG
 * symbols whose inner ids carry the icon's name. A package's text is loaded and indexed once,
 * under a once_flag, and only read afterwards, so lookups need no further lock. Its records are
 * views into that text, which must therefore stay unchanged.
 */
#include "bake/pictures/IconPackage.h"

#include <fmt/core.h>

#include "bake/Files.h"
#include "engine/resources/Data.h"

namespace zib::bake {
namespace {

constexpr float usualSide = 32;

// The size that the package gives all its icons, from the end of its file.
float PackageSide(std::string_view all, std::string_view field) {
  // One tab marks a field of the outermost object; the same field inside a record lies deeper and
  // does not match.
  const std::string lead = fmt::format("\n\t\"{}\": ", field);
  const auto at = all.rfind(lead);
  if (at == all.npos) return usualSide;
  const auto start = at + lead.size();
  return std::stof(std::string(all.substr(start, all.find_first_of(",\n", start) - start)));
}

}  // namespace

std::string WithOwnIds(std::string svg, std::string_view prefix) {
  // The space before `id` passes over attributes such as `data-id`. With the prefix "sun_",
  // `id="a"` becomes `id="sun_a"` and `url(#a)` becomes `url(#sun_a)`.
  for (std::string_view lead : {" id=\"", "url(#", "href=\"#"}) {
    for (auto at = svg.find(lead); at != std::string::npos; at = svg.find(lead, at + 1)) {
      svg.insert(at + lead.size(), prefix);
    }
  }
  return svg;
}

IconPackage::IconPackage(const std::vector<IconSource>& sources) {
  for (const IconSource& source : sources) {
    // A once_flag can be neither copied nor moved, so each package lives behind a pointer while
    // the vector grows.
    packages.push_back(std::make_unique<Package>());
    packages.back()->source = source;
  }
}

std::string IconPackage::Edition() const {
  std::string edition;
  for (const auto& package : packages) {
    if (package->source.prefix.empty()) edition += ReadFile(package->source.folder / "package.json");
  }
  return edition;
}

std::string IconPackage::EditionFor(std::string_view text) const {
  std::string edition;
  for (const auto& package : packages) {
    const std::string lead = fmt::format("#{}{}", idPrefix, package->source.prefix);
    if (!package->source.prefix.empty() && text.find(lead) != text.npos)
      edition += ReadFile(package->source.folder / "package.json");
  }
  return edition;
}

// Parsing 100 MB takes seconds, so the records (icons and aliases alike) are found by their indentation.
void IconPackage::Package::Index() {
  constexpr std::string_view opening = "\n\t\t\"", closing = "\n\t\t}";
  text = ReadFile(source.folder / "icons.json");
  const std::string_view all = text;
  for (auto at = all.find(opening); at != all.npos; at = all.find(opening, at)) {
    const auto name = at + opening.size();
    const auto record = all.find('{', name);
    // Fields within a record are indented by more than two tabs, so the first brace at two tabs
    // ends it. The view kept runs from the opening brace through this one.
    at = all.find(closing, name);
    if (at == all.npos) break;
    records[all.substr(name, all.find('"', name) - name)] = all.substr(record, at + closing.size() - record);
  }
  width = PackageSide(all, "width");
  height = PackageSide(all, "height");
}

std::optional<std::string_view> IconPackage::Package::Find(std::string_view name) {
  // The prefix is compared before the file is read, so a name of another package does not load
  // this one. An empty prefix matches every name.
  if (!name.starts_with(source.prefix)) return std::nullopt;
  std::call_once(indexed, [this] { Index(); });
  const auto found = records.find(name.substr(source.prefix.size()));
  if (found == records.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> IconPackage::Symbol(const std::string& name) {
  for (const auto& package : packages) {
    const auto record = package->Find(name);
    if (!record) continue;
    Data icon = Data::Parse(*record, name);
    bool mirrored = false;
    // An alias leads to its parent, whose name is looked up without the package's prefix. Each
    // flip on the way toggles the mirroring, so two cancel out; size and body come from the last
    // record reached.
    while (const auto parent = icon.Find("parent")) {
      mirrored ^= icon.Bool("hFlip", false);
      icon = Data::Parse(package->records.at(parent->String()), parent->String());
    }
    const float width = icon.Float("width", package->width), height = icon.Float("height", package->height);
    // Its gradients and filters stay apart from those of the drawing and of other icons.
    std::string body = WithOwnIds(icon["body"].String(), name + "_");
    // The matrix maps x to width - x, which keeps the icon inside its viewBox: at width 24, x = 4
    // lands on 20.
    if (mirrored) body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", width, body);
    return fmt::format(R"(<symbol id="{}{}" viewBox="0 0 {} {}">{}</symbol>)", idPrefix, name, width, height,
                       body);
  }
  return std::nullopt;
}

}  // namespace zib::bake
