/*
 * Turns locale names into the game's own language names. SystemLanguage() collects the settings
 * from the environment, and LanguageOf() decides from its two arguments alone, trying the list
 * before the locale.
 */
#include "platform/linux/SystemLanguage.h"

#include <optional>
#include <utility>

#include "platform/linux/Environment.h"
#include "platform/linux/LocaleName.h"

namespace zib {
namespace {

constexpr const char* unknown = "Unknown";
constexpr std::pair<std::string_view, const char*> namesByCode[] = {
    {"de", "German"},     {"en", "English"},          {"es", "Spanish"},  {"fr", "French"},
    {"id", "Indonesian"}, {"it", "Italian"},          {"ja", "Japanese"}, {"ko", "Korean"},
    {"pt", "Portuguese"}, {"ru", "Russian"},          {"th", "Thai"},     {"tr", "Turkish"},
    {"vi", "Vietnamese"}, {"zh", "ChineseSimplified"}};

std::optional<std::string> KnownLanguage(std::string_view locale) {
  const auto [language, country] = LocaleName::Parse(locale);
  // Must come before the table, where "zh" stands for the simplified script: with TW the answer is
  // ChineseTraditional, with CN the table gives ChineseSimplified.
  if (language == "zh" &&
      (country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant"))) {
    return "ChineseTraditional";
  }
  for (const auto& [code, name] : namesByCode) {
    if (code == language) return name;
  }
  return std::nullopt;
}

}  // namespace

std::string SystemLanguage() {
  return LanguageOf(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}), Environment({"LANGUAGE"}));
}

std::string LanguageOf(std::string_view locale, std::string_view preferredList) {
  const std::string language = LocaleName::Parse(locale).language;
  // An empty locale ends here too, even if the list names a known language.
  if (language.empty() || language == "C" || language == "POSIX") return unknown;
  for (const std::string& preferred : SplitAtColons(preferredList)) {
    // Codes missing from the table are passed over, so "ca:es" gives Spanish.
    if (const auto name = KnownLanguage(preferred)) return *name;
  }
  return KnownLanguage(locale).value_or(unknown);
}

}  // namespace zib
