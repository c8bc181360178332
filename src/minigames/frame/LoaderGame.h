// The frame around every mini-game: score and coins, the pause, the continue offer and the game over.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Kit.h"
#include "minigames/frame/GameDef.h"
#include "minigames/frame/SoundGame.h"
#include "shell/SignInWait.h"

namespace zib {

struct FrameWidgets {
  Handle<Label> scoreLabel, bestScoreLabel, coinsLabel;
  Handle<Object> challengeBanner;
  Handle<Dialog> pauseMenu;
  Handle<Dialog> continueMenu;
  Handle<ProgressBar> continueSlider;
  Handle<Dialog> noVideoMenu;
  Handle<Object> gameOverMenu;
  Handle<Label> gameOverScoreLabel, gameOverCoinsLabel, gameOverBestScoreLabel;
  // What a child must not see.
  std::vector<Handle<Object>> coppa;
};

class LoaderGame : public Component {
 public:
  static constexpr int bonusCoins = 2;

  LoaderGame(Shell& shell, GamesState& state, const GameDef& game, const SoundGame& sound)
      : shell(shell), state(state), game(game), sound(sound), signIn(shell) {}

  // What a game reports.
  void Score(int amount);
  void Coins(int amount = 1);
  void CoinsBonus() { Coins(bonusCoins); }
  // The game has failed. Does nothing while the offer or the game-over panel shows.
  void ContinueMenu();
  // The same, once the failure has been seen. A continue cancels those that are still to come.
  void ContinueMenuAfter(float seconds);

  int CurrentScore() const { return score; }
  int CurrentCoins() const { return coins; }
  int BestScore() const;
  // Not paused, and neither the offer nor the game-over panel shows.
  bool IsPlaying() const;

  // What the frame's own buttons do.
  void Pause();
  void Resume();
  void VideoRewardContinue();
  void GameOver();
  void Restart() { Leave(GetScene().Name()); }
  void Quit();
  void ShowLeaderBoars();

  // The pause panel or the continue offer has just been shown.
  Signal<> paused, offered;
  // A video has granted a continue: the game's turn to put itself back into play.
  Signal<> continued;
  // For a game that continues by loading its scene anew.
  bool continuesByReload = false;
  // Such a game gives back the score that its continue kept once it has laid out its start, which must not
  // already be as hard as that score makes it.
  void RestoreScoreContinue();
  // With whether the score is a new best.
  Signal<bool> ended;
  FrameWidgets widgets;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  std::string Key(std::string_view suffix) const { return GetScene().Name() + std::string(suffix); }
  bool IsOffering() const { return widgets.continueMenu->GetObject().IsActive(); }
  void Challenge();
  Routine ContinueStart();
  void RewardVideo();
  void Continue();
  bool SaveResult();
  void Leave(std::string_view scene);

  Shell& shell;
  GamesState& state;
  const GameDef& game;
  const SoundGame& sound;
  SignInWait signIn;
  int score = 0;
  int coins = 0;
  int challenge = 0;
  bool isChallengeDone = false;
  // Set during a pause; a game may have frozen time itself.
  std::optional<float> timeScaleBeforePause;
};

}  // namespace zib
