// The icons that drawings may name, each package read from its very large file only when its first icon is
// asked for. A package may be named with a prefix, which its icons' names then carry.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zib::bake {

// Every id in `svg`, and every reference to one, begins with `prefix`: so a part kept apart meets no other.
std::string WithOwnIds(std::string svg, std::string_view prefix);

struct IconSource {
  std::filesystem::path folder;
  // "flag-" makes the package's "fr" the icon "flag-fr"; the first package has none.
  std::string prefix;
};

class IconPackage {
 public:
  static constexpr std::string_view idPrefix = "icon-";

  explicit IconPackage(const std::vector<IconSource>& sources);

  // Changes with the version of the package without a prefix.
  std::string Edition() const;
  // The same for the packages whose icons `text` names, so that only their drawings are baked anew.
  std::string EditionFor(std::string_view text) const;
  // The icon as an SVG <symbol>. Several threads may ask at once.
  std::optional<std::string> Symbol(const std::string& name);

 private:
  struct Package {
    IconSource source;
    std::once_flag indexed;
    std::string text;
    std::map<std::string_view, std::string_view> records;
    // What an icon that gives no size of its own measures.
    float width = 0, height = 0;

    void Index();
    // The record of that name, without the prefix, and those of its parents.
    std::optional<std::string_view> Find(std::string_view name);
  };

  std::vector<std::unique_ptr<Package>> packages;
};

}  // namespace zib::bake
