// The clock and the outside services of a playtest: they do what they are told, and note what they are given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/LocalGameServices.h"
#include "platform/linux/StoredConsent.h"

namespace zib {

struct PlatformEvent {
  std::string kind;
  std::string name;

  bool operator==(const PlatformEvent&) const = default;
};

// The world outside the game, which lasts across relaunches.
struct Outside final : Clock, Analytics, Links, Network {
  Instant Now() const override { return now; }
  void Send(std::string_view event) override { events.push_back({"analytics", std::string(event)}); }
  void Open(const std::string& address) override { events.push_back({"link", address}); }
  bool IsReachable() const override { return hasNetwork; }

  Instant now;
  bool hasVideos = true;
  bool hasNetwork = true;
  bool signInSucceeds = true;
  Consent::Region region = Consent::Region::Other;
  std::vector<PlatformEvent> events;
};

class StandInReminders final : public Reminders {
 public:
  void Init() override { isInitialized = true; }
  bool IsInitialized() const override { return isInitialized; }

 private:
  bool isInitialized = false;
};

class StandInConsent final : public StoredConsent {
 public:
  StandInConsent(Preferences& prefs, const Outside& outside) : StoredConsent(prefs), outside(outside) {}

  Region GetRegion() const override { return outside.region; }

 private:
  const Outside& outside;
};

class StandInGameServices final : public LocalGameServices {
 public:
  explicit StandInGameServices(const Outside& outside) : outside(outside) {}

  void Init() override { outside.signInSucceeds ? LocalGameServices::Init() : void(isFailing = true); }
  void Update() override {
    std::exchange(isFailing, false) ? signInFailed.Raise() : LocalGameServices::Update();
  }

 private:
  const Outside& outside;
  bool isFailing = false;
};

}  // namespace zib
