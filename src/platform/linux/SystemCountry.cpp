#include "platform/linux/SystemCountry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/linux/Environment.h"
#include "platform/linux/LocaleName.h"

namespace zib {
namespace {

// A name such as "Europe/Paris", or a path that ends in one.
std::string TimeZone() {
  const char* variable = std::getenv("TZ");
  std::string zone = variable ? variable : "/etc/localtime";
  if (zone.starts_with(':')) zone.erase(0, 1);
  if (zone != "/etc/localtime") return zone;
  std::error_code ignored;
  return std::filesystem::read_symlink(zone, ignored);
}

std::string CountryOfZone(const std::string& zone) {
  const std::string folder = Environment({"TZDIR"});
  std::ifstream table((folder.empty() ? "/usr/share/zoneinfo" : folder) + "/zone.tab");
  for (std::string line; std::getline(table, line);) {
    std::string country, coordinates, name;
    if (line.starts_with('#') || !(std::istringstream(line) >> country >> coordinates >> name)) continue;
    if (zone == name || zone.ends_with("/" + name)) return country;
  }
  return "";
}

std::string CountryOfLocale() {
  const auto [language, country] = LocaleName::Parse(Environment({"LC_ALL", "LC_ADDRESS", "LANG"}));
  // American English is the default all over the world, so it tells nothing.
  const bool isDefault = language == "en" && country == "US";
  return country.size() == 2 && !isDefault ? country : "";
}

}  // namespace

std::string SystemCountry() {
  const std::string country = CountryOfZone(TimeZone());
  return country.empty() ? CountryOfLocale() : country;
}

}  // namespace zib
