/*
 * Derives the challenge's state from saved numbers: the done flag, and the target and score kept
 * under the current game's scene. One countdown serves both the challenge and the rest after it.
 * GetReward clears the target and starts the rest; when time runs out, ReactiveChallenge draws
 * another game, unless a reward still waits. Init then sets the target and raises `changed`.
 */
#include "rewards/funfair/ChallengeManager.h"

#include "engine/Engine.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

// For a saved index past the last game.
constexpr int fallbackIndex = 7;

}  // namespace

ChallengeManager::ChallengeManager(Wardrobe& wardrobe, const Data& tuning,
                                   const std::vector<ChallengeGame>& playable)
    : wardrobe(wardrobe),
      pet(wardrobe.pet),
      prefs(pet.shell.prefs),
      challengeTime(tuning["challengeTime"].Int(1)),
      restTime(tuning["restTime"].Int(1, challengeTime)),
      percentOfBest(tuning["percentOfBest"].Int(50, 100)),
      topFactor(tuning["topFactor"].Int(1)),
      points(pet, tuning["points"].Int(0)),
      timer(pet.shell, "Challenge_Timer") {
  for (const Data& record : tuning["games"].Members()) {
    const auto game = std::ranges::find(playable, record.Key(), &ChallengeGame::name);
    if (game != playable.end())
      entries.push_back({*game, record["scoreToReach"].Int(1), record["reward"].Int(1)});
  }
  // `fallbackIndex` is 7, so it needs eight entries to be a valid index.
  if (std::ssize(entries) <= fallbackIndex) tuning["games"].Fail("must name at least eight of the games");
}

void ChallengeManager::OnCreate() {
  // Leaving for a game or a visit stops the countdown as going to the background does.
  pet.hub.loader.gameLoading.Connect(*this, [this] { OnPause(true); });
}

void ChallengeManager::OnStart() {
  timer.Resume(challengeTime);
  const int saved = prefs.Int("Challenge_Index");
  challengeCurrentIndex = saved >= std::ssize(entries) ? fallbackIndex : std::max(saved, 0);
  if (GetState() == State::Reached) ShowDot(true);
  Init();
  Every("ChallengeTimer", 0, 1, [this] { ChallengeTimer(); });
}

void ChallengeManager::OnPause(bool paused) {
  if (!IsStarted()) return;
  paused ? timer.Save() : OnStart();
}

// The frame goes on saving scores during the rest, so only a target that still stands can be reached.
ChallengeManager::State ChallengeManager::GetState() const {
  if (prefs.Int("Challenge_Done") != 1) return State::Running;
  // Payment leaves target and score at 0. Without the first test, 0 >= 0 would count as reached
  // and could be paid again.
  return Target() > 0 && Score() >= Target() ? State::Reached : State::Resting;
}

void ChallengeManager::Init() {
  if (GetState() == State::Running) {
    const int base = Current().scoreToReach;
    // The product is taken in 64 bits, as a high best score times the percentage could overflow an
    // int. With a base of 100, a best of 250 and 80 percent, the target is 200; a best of 100
    // leaves it at 100.
    const auto shareOfBest = static_cast<int>(std::int64_t{Best()} * percentOfBest / 100);
    prefs.SetInt(Key("_Challenge"), base < Best() ? shareOfBest : base);
  }
  changed.Raise();
}

// Once more for each time that the base target fits below the best score.
int ChallengeManager::Reward() const {
  // A base of 100 fits twice below 250, and also twice below 300, as an equal score does not
  // count. A best of 100 gives 0, which the clamp raises to 1.
  const int fits = (std::max(Best(), 1) - 1) / Current().scoreToReach;
  return Current().reward * std::clamp(fits, 1, topFactor);
}

void ChallengeManager::ChallengeTimer() {
  if (!timer.IsOver())
    timer.Tick();
  else if (GetState() != State::Reached)
    ReactiveChallenge();
  ticked.Raise();
}

void ChallengeManager::ReactiveChallenge() {
  // Key follows the current index, so the old game's target must be cleared before the index
  // changes.
  prefs.SetInt(Key("_Challenge"), 0);
  timer.Set(challengeTime);

  const int count = static_cast<int>(entries.size());
  const int drawn = GetEngine().random.Int(0, count);
  // Drawing the same game again takes the next one, or the one before if it is the last: with
  // eight games, 7 after 7 becomes 6.
  const int neighbour = drawn + 1 < count ? drawn + 1 : drawn - 1;
  challengeCurrentIndex = drawn != challengeCurrentIndex ? drawn : neighbour;
  prefs.SetInt("Challenge_Index", challengeCurrentIndex);

  prefs.SetInt(Key("_Score"), 0);
  // Init sets a target just in the Running state, so the flag must be 0 before it is called.
  prefs.SetInt("Challenge_Done", 0);
  ShowDot(true);
  Init();
}

void ChallengeManager::GetReward() {
  if (GetState() != State::Reached) return;
  prefs.Add("challenger", 1);
  AchievementNotif();
  points.Earn();
  prefs.SetInt(Key("_Challenge"), 0);
  prefs.SetInt(Key("_Score"), 0);
  pet.hub.loader.DiamondsImmediate({.add = Reward()});
  timer.Set(restTime);
  pet.hub.sound.Bonus();
  changed.Raise();
  paid.Raise(Reward());
}

void ChallengeManager::ShowDot(bool on) {
  // The saved value is inverted: 0 shows the dot.
  prefs.SetInt("Achievement_Notifs", on ? 0 : 1);
  wardrobe.notifs->InitCasinoNotifs();
}

}  // namespace zib
