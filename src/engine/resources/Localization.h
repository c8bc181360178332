// The player's texts by key. A text that the language lacks is counted as missing and read in English.
#pragma once

#include "engine/resources/Resources.h"

namespace zib {

class Localization {
 public:
  explicit Localization(Resources& resources);

  void SetLanguage(std::string name);
  const std::string& Language() const { return language; }

  std::string Text(std::string_view key) const;
  // With `value` in the place of "{0}".
  std::string Text(std::string_view key, int value) const;
  // Fails on the second of two keys whose texts are the same, as two items of one list must not be.
  void RefuseTwins(const std::vector<std::string_view>& keys) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  Table ReadTable(std::string_view name) const;

  Resources& resources;
  std::string language;
  Table english;
  Table texts;
};

}  // namespace zib
