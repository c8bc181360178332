/*
 * Looks a text up in the table of the chosen language, then in English, and last gives the key
 * itself. The English table is read once and kept as the fallback, while SetLanguage replaces the
 * other one. Each table gathers the files of one locale folder.
 */
#include "engine/resources/Localization.h"

#include <fmt/core.h>

namespace zib {

Localization::Localization(Resources& resources)
    : resources(resources), language("ENGLISH"), english(ReadTable(language)), texts(english) {}

Localization::Table Localization::ReadTable(std::string_view name) const {
  const std::string folder = fmt::format("locale/{}", name);
  Table table;
  // A language without a folder gets an empty table, so its texts fall back to English.
  if (!is_directory(resources.Root() / folder)) return table;
  for (const Data& text : resources.ReadMembers(folder)) {
    if (!table.emplace(text.Key(), text.String()).second) text.Fail("is defined in another file too");
  }
  return table;
}

void Localization::RefuseTwins(const std::vector<std::string_view>& keys) const {
  // From a text to the first key that reads so. The views of the texts point into `texts`, which
  // must not change meanwhile.
  std::map<std::string_view, std::string_view> keyOf;
  for (const std::string_view key : keys) {
    const auto text = texts.find(key);
    if (text == texts.end()) continue;
    const auto [first, isNew] = keyOf.emplace(text->second, key);
    if (isNew) continue;
    // Read again only to be named; a table keeps no file.
    for (const Data& twin : resources.ReadMembers(fmt::format("locale/{}", language))) {
      if (twin.Key() == key) twin.Fail(fmt::format("reads the same as {}", first->second));
    }
  }
}

void Localization::SetLanguage(std::string name) {
  if (name == language) return;
  language = std::move(name);
  texts = ReadTable(language);
}

std::string Localization::Text(std::string_view key) const {
  if (const auto text = texts.find(key); text != texts.end()) return text->second;
  resources.ReportMissing(key);
  const auto fallback = english.find(key);
  return fallback != english.end() ? fallback->second : std::string(key);
}

std::string Localization::Text(std::string_view key, int value) const {
  constexpr std::string_view slot = "{0}";
  std::string text = Text(key);
  // Only the first slot is filled; other braces stay as they are.
  if (const auto at = text.find(slot); at != std::string::npos)
    text.replace(at, slot.size(), std::to_string(value));
  return text;
}

std::string Localization::Decimal(float value) const {
  std::string text = fmt::format("{}", value);
  // A whole number has no point, so 5 stays 5, while 2.5 becomes 2,5 if the separator is a comma.
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}

}  // namespace zib
