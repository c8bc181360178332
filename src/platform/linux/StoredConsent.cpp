/*
 * Keeps the consent status as an integer preference and derives the region from the system's
 * country, asking afresh at each call.
 */
#include "platform/linux/StoredConsent.h"

#include <algorithm>

#include "platform/linux/SystemCountry.h"

namespace zib {
namespace {

constexpr std::string_view statusKey = "Consent";

// A country outside this list, such as GB or CH, counts as Other.
constexpr std::string_view eeaCountries[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                             "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT",
                                             "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK",
                                             // Parts of Finland and France that have codes of their own.
                                             "AX", "GF", "GP", "MF", "MQ", "RE", "YT"};

}  // namespace

Consent::Status StoredConsent::GetStatus() const {
  const auto status = static_cast<Status>(prefs.Int(statusKey));
  // A stored number that is neither of the two decisions reads as Unknown, so it cannot pass for
  // consent.
  return status == Status::Granted || status == Status::Revoked ? status : Status::Unknown;
}

void StoredConsent::SetStatus(Status status) { prefs.SetInt(statusKey, static_cast<int>(status)); }

Consent::Region StoredConsent::GetRegion() const {
  const std::string country = SystemCountry();
  // Without this line an unsure country would match nothing below and count as Other.
  if (country.empty()) return Region::Unknown;
  return std::ranges::count(eeaCountries, country) > 0 ? Region::Eea : Region::Other;
}

}  // namespace zib
