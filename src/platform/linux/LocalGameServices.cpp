/*
 * Keeps achievements and scores in the preferences, under one key for each id. Init only marks the
 * sign-in as begun; the next Update completes it and raises the signal. Reports and screens are
 * ignored until then, and Update also opens the screen that a Show call has left for it.
 */
#include "platform/linux/LocalGameServices.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "platform/screens/AchievementsScreen.h"
#include "platform/screens/LeaderboardScreen.h"

namespace zib {
namespace {

std::string KeyOf(std::string_view id) { return fmt::format("Profile_{}", id); }

}  // namespace

void LocalGameServices::Init() {
  if (state == State::SignedOut) state = State::SigningIn;
}

void LocalGameServices::Update() {
  // The slot is emptied before the call, so a screen asked for during it is kept for the next
  // Update.
  if (const auto open = std::exchange(screenDue, {})) open();
  if (state != State::SigningIn) return;
  state = State::SignedIn;
  signInSucceeded.Raise();
}

float LocalGameServices::ProgressOf(std::string_view achievement) const {
  return Clamp01(prefs.Float(KeyOf(achievement)));
}

void LocalGameServices::ReportProgress(std::string_view achievement, double progress) {
  // Progress never falls: after 0.5, a report of 0.3 changes nothing.
  if (IsInitialized() && progress > ProgressOf(achievement))
    prefs.SetFloat(KeyOf(achievement), static_cast<float>(std::min(progress, 1.0)));
}

std::vector<std::int64_t> LocalGameServices::BestScores(std::string_view leaderboard) const {
  std::istringstream text(prefs.String(KeyOf(leaderboard)));
  std::vector<std::int64_t> scores;
  // Stops at the first thing that is not a number; an empty text gives no scores.
  for (std::int64_t score = 0; text >> score;) scores.push_back(score);
  return scores;
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score) {
  if (!IsInitialized() || score <= 0) return;
  // The set sorts and drops repeats. With three places, 80 added to "90 70 50" leaves "90 80 70".
  std::set<std::int64_t, std::greater<>> best{score};
  for (const std::int64_t earlier : BestScores(leaderboard)) best.insert(earlier);
  while (best.size() > podiumPlaces) best.erase(std::prev(best.end()));
  prefs.SetString(KeyOf(leaderboard), fmt::to_string(fmt::join(best, " ")));
}

void LocalGameServices::ShowAchievements() {
  if (!IsInitialized()) return;
  screenDue = [this] {
    BuildAchievementsScreen(*overlay, [this](std::string_view id) { return ProgressOf(id); });
  };
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard) {
  if (!IsInitialized()) return;
  // The id is copied, since the caller's text may be gone by the next Update.
  screenDue = [this, id = std::string(leaderboard)] { BuildLeaderboardScreen(*overlay, id, BestScores(id)); };
}

}  // namespace zib
