// Keeps the player's consent in the save, and tells the region from the machine's own settings.
#pragma once

#include "platform/Consent.h"
#include "platform/Preferences.h"

namespace zib {

class StoredConsent : public Consent {
 public:
  explicit StoredConsent(Preferences& prefs) : prefs(prefs) {}

  Status GetStatus() const override;
  void SetStatus(Status status) override;
  Region GetRegion() const override;

 private:
  Preferences& prefs;
};

}  // namespace zib
