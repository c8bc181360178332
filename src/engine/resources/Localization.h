// The player's texts by key. A text that the language lacks is counted as missing and read in English.
#pragma once

#include "engine/resources/Resources.h"

namespace zib {

class Localization {
 public:
  explicit Localization(Resources& resources);

  void SetLanguage(std::string name);
  const std::string& Language() const { return language; }
  // What the language writes between the whole and the part of a number, as "," in German.
  void SetDecimalSeparator(std::string separator) { decimalSeparator = std::move(separator); }

  std::string Text(std::string_view key) const;
  // With `value` in the place of "{0}".
  std::string Text(std::string_view key, int value) const;
  // In its shortest form, as 5 or 2.5, with the language's separator.
  std::string Decimal(float value) const;
  // Fails on the second of two keys whose texts are the same, as two items of one list must not be.
  void RefuseTwins(const std::vector<std::string_view>& keys) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  Table ReadTable(std::string_view name) const;

  Resources& resources;
  std::string language;
  std::string decimalSeparator = ".";
  Table english;
  Table texts;
};

}  // namespace zib
