// The player's profile, with its achievements and leaderboards, and the screens that show them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Signal.h"

namespace zib {

class Object;

class GameServices {
 public:
  virtual ~GameServices() = default;

  // Where its screens go, so that they open over any scene.
  virtual void SetOverlay(Object& overlay) = 0;

  // Starts a sign-in, which is answered on a later frame.
  virtual void Init() = 0;
  // True from a successful sign-in until the sign-out.
  virtual bool IsInitialized() const = 0;
  virtual void SignOut() = 0;
  // Delivers the answers and opens the screens that are due; called once a frame.
  virtual void Update() = 0;

  // These do nothing while the player is signed out. An achievement is earned at a progress of 1.
  virtual void ReportProgress(std::string_view achievement, double progress) = 0;
  void Unlock(std::string_view achievement) { ReportProgress(achievement, 1); }
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(std::string_view leaderboard) = 0;

  Signal<> signInSucceeded;
  Signal<> signInFailed;
};

}  // namespace zib
