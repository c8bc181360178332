// A profile in the save, for which signing in always succeeds. It knows no other players.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "platform/GameServices.h"
#include "platform/Preferences.h"

namespace zib {

class LocalGameServices : public GameServices {
 public:
  explicit LocalGameServices(Preferences& prefs) : prefs(prefs) {}

  void SetOverlay(Object& root) override { overlay = root; }

  void Init() override;
  bool IsInitialized() const override { return state == State::SignedIn; }
  void SignOut() override { state = State::SignedOut; }
  void Update() override;

  void ReportProgress(std::string_view achievement, double progress) override;
  void ReportScore(std::string_view leaderboard, std::int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboard(std::string_view leaderboard) override;

 private:
  enum class State { SignedOut, SigningIn, SignedIn };

  float ProgressOf(std::string_view achievement) const;
  // The highest first.
  std::vector<std::int64_t> BestScores(std::string_view leaderboard) const;

  Preferences& prefs;
  Handle<Object> overlay;
  State state = State::SignedOut;
  // A screen opens with the next frame, so that it shows all that this one reports, and only once.
  std::function<void()> screenDue;
};

}  // namespace zib
