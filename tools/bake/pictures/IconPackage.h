// The icons that drawings may name, read from their very large file only when the first is asked for.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zib::bake {

class IconPackage {
 public:
  static constexpr std::string_view idPrefix = "icon-";

  explicit IconPackage(std::filesystem::path folder) : folder(std::move(folder)) {}

  // Changes with the package's version.
  std::string Edition() const;
  // The icon as an SVG <symbol>. Several threads may ask at once.
  std::optional<std::string> Symbol(const std::string& name);

 private:
  void Index();

  std::filesystem::path folder;
  std::once_flag indexed;
  std::string text;
  std::map<std::string_view, std::string_view> records;
};

}  // namespace zib::bake
