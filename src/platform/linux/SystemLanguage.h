// The name of the player's language, such as "French" or "ChineseSimplified"; otherwise "Unknown".
#pragma once

#include <string>
#include <string_view>

namespace zib {

std::string SystemLanguage();

// The first known language of a list such as "ca:es", or else the locale's. As in gettext, the list does
// not count in the C locale.
std::string LanguageOf(std::string_view locale, std::string_view preferredList);

}  // namespace zib
