// The score challenge: chooses a mini-game and its target, pays for reaching it, rests, and chooses another.
#pragma once

#include "rewards/ExitPoints.h"
#include "shell/Countdown.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

// What the challenge needs to know of a mini-game.
struct ChallengeGame {
  std::string name;
  std::string scene;
  std::string titleKey;
};

class ChallengeManager : public Component {
 public:
  enum class State { Running, Reached, Resting };

  // Only the games that are both in `tuning` and among the `playable` are ever chosen.
  ChallengeManager(Wardrobe& wardrobe, const Data& tuning, const std::vector<ChallengeGame>& playable);

  void GetReward();
  // Hides the challenge's dot.
  void AchievementNotif() { ShowDot(false); }
  void ChallengeExit() { points.Pay(); }

  State GetState() const;
  const ChallengeGame& Game() const { return Current().game; }
  // As given to the game's frame; 0 during the rest.
  int Target() const { return prefs.Int(Key("_Challenge")); }
  int Score() const { return prefs.Int(Key("_Score")); }
  int Reward() const;
  std::string TimeLeft() const { return timer.Text(); }

  // The state or the game is another.
  Signal<> changed;
  Signal<> ticked;
  Signal<int> paid;

 private:
  struct Entry {
    ChallengeGame game;
    int scoreToReach;
    int reward;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void Init();
  void ChallengeTimer();
  void ReactiveChallenge();
  void ShowDot(bool on);

  const Entry& Current() const { return entries[challengeCurrentIndex]; }
  std::string Key(const char* suffix) const { return Game().scene + suffix; }
  int Best() const { return prefs.Int(Key("_BestScore")); }

  Wardrobe& wardrobe;
  Pet& pet;
  Preferences& prefs;
  std::vector<Entry> entries;
  const int challengeTime;
  const int restTime;
  const int percentOfBest;
  const int topFactor;
  ExitPoints points;
  Countdown timer;
  int challengeCurrentIndex = 0;
};

}  // namespace zib
