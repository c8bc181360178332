// What a save holds: whole numbers, finite floats and texts, by key.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace zib {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;
using SavedKeys = std::set<std::string, std::less<>>;

}  // namespace zib
