// The clock and the outside services of a playtest: they do what they are told, and note what they are given.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/LocalGameServices.h"
#include "platform/linux/PicturesFolder.h"
#include "platform/linux/StoredConsent.h"

namespace zib {

struct PlatformEvent {
  std::string kind;
  // Depends on the kind: a path for a sound, the address for a link, the title for a reminder, and
  // for a share the saved file, or nothing if none was saved.
  std::string name;
  // Each is there for one kind of event.
  std::optional<double> progress;
  std::optional<std::int64_t> score;
  std::optional<Reminder> reminder;
};

// The world outside the game, which lasts across relaunches.
struct Outside final : Clock, Analytics, Links, Network {
  // Time stands still until `now` is changed, so two readings within one update agree.
  Instant Now() const override { return now; }
  void Send(std::string_view event) override { events.push_back({"analytics", std::string(event)}); }
  void Open(const std::string& address) override { events.push_back({"link", address}); }
  bool IsReachable() const override { return hasNetwork; }

  Instant now;
  bool hasVideos = true;
  bool hasNetwork = true;
  bool signInSucceeds = true;
  bool canSavePictures = true;
  Consent::Region region = Consent::Region::Other;
  // Grows until Playtest::Events takes the list and leaves an empty one.
  std::vector<PlatformEvent> events;
  std::vector<Reminder> pendingReminders;
};

class StandInReminders final : public Reminders {
 public:
  explicit StandInReminders(Outside& outside) : outside(outside) {}

  void Init() override { isInitialized = true; }
  bool IsInitialized() const override { return isInitialized; }
  void Schedule(const Reminder& reminder) override {
    outside.events.push_back({.kind = "reminder", .name = reminder.title, .reminder = reminder});
    outside.pendingReminders.push_back(reminder);
  }
  // Empties only what is still pending; the events keep their record of each reminder scheduled.
  void CancelAll() override { outside.pendingReminders.clear(); }

 private:
  Outside& outside;
  bool isInitialized = false;
};

class StandInConsent final : public StoredConsent {
 public:
  StandInConsent(Preferences& prefs, const Outside& outside) : StoredConsent(prefs), outside(outside) {}

  // Read at each call, so a test can change the region while the game runs.
  Region GetRegion() const override { return outside.region; }

 private:
  const Outside& outside;
};

class StandInGameServices final : public LocalGameServices {
 public:
  StandInGameServices(Preferences& prefs, Outside& outside) : LocalGameServices(prefs), outside(outside) {}

  // A refused sign-in is only marked here and is reported by the next Update, so whoever calls
  // Init does not get the signal in the middle of that call.
  void Init() override { outside.signInSucceeds ? LocalGameServices::Init() : void(isFailing = true); }
  void Update() override {
    // The exchange clears the mark as it reads it: signInFailed is raised once for a failed Init,
    // in place of that frame's base update, and later updates run as usual.
    std::exchange(isFailing, false) ? signInFailed.Raise() : LocalGameServices::Update();
  }
  void ReportProgress(std::string_view achievement, double progress) override {
    // Noted before the base class acts, and whether or not the sign-in succeeded.
    outside.events.push_back({.kind = "achievement", .name = std::string(achievement), .progress = progress});
    LocalGameServices::ReportProgress(achievement, progress);
  }
  void ReportScore(std::string_view leaderboard, std::int64_t score) override {
    outside.events.push_back({.kind = "leaderboard", .name = std::string(leaderboard), .score = score});
    LocalGameServices::ReportScore(leaderboard, score);
  }

 private:
  Outside& outside;
  bool isFailing = false;
};

// Saves into the playtest's own folder, and notes the file; switched off, it fails as a full disk would.
class StandInSharing final : public Sharing {
 public:
  StandInSharing(std::filesystem::path folder, Outside& outside)
      : folder(std::move(folder)), outside(outside) {}

  std::optional<std::filesystem::path> Share(const SharedPicture& picture) override {
    auto file = outside.canSavePictures ? folder.Share(picture) : std::nullopt;
    // A failed save is noted too, with an empty name, so a test can tell that the game tried. The
    // caller gets nullopt.
    outside.events.push_back({"share", file ? file->string() : ""});
    return file;
  }

 private:
  PicturesFolder folder;
  Outside& outside;
};

}  // namespace zib
