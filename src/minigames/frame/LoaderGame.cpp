/*
 * Keeps the score and the coins of a run, and leads it through pause, the offer to continue and
 * the game over. A failure opens the offer, whose bar runs down in ContinueStart. A finished video
 * ends the offer and the run goes on, while an empty bar leads to GameOver, which saves the
 * result. Coins stay in memory until then, and state.scoreContinue carries the score over a
 * reload.
 */
#include "minigames/frame/LoaderGame.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "shell/Controller.h"
#include "shell/LoadAsync.h"

namespace zib {
namespace {

constexpr float offerTime = 4;
// Below this much of the offer's bar, it is too late to ask for a video.
constexpr float lastChance = 0.05f;
constexpr double coinsCredited = 3;
constexpr double coinsShown = 2;

void ShowCount(Label& label, int count) {
  label.SetNumber(count);
  label.GetObject().scale = Vec2{1.35f};
  ScaleTo(label.GetObject(), Vec2{1}, {.duration = 0.3f, .ease = Ease::OutBack, .ignoresTimeScale = true});
}

}  // namespace

void LoaderGame::OnCreate() {
  for (const Handle<Object>& object : widgets.coppa) object->SetActive(shell.prefs.Int("IsCoppa") != 1);
  GetEngine().audio.SetPaused(shell.prefs.Int("Mute") == 1);
  GetEngine().targetFrameRate = game.frameRate;
  shell.controller->gameVideoFinished.Connect(*this, [this] { RewardVideo(); });
}

void LoaderGame::OnStart() {
  widgets.bestScoreLabel->SetNumber(BestScore());
  widgets.scoreLabel->SetNumber(score);
  widgets.coinsLabel->SetNumber(coins);
  challenge = shell.prefs.Int(Key("_Challenge"));
  shell.analytics.Send(GetScene().Name());
}

void LoaderGame::RestoreScoreContinue() {
  // Going through Score updates the label and checks the challenge too.
  if (state.scoreContinue != 0) Score(state.scoreContinue);
}

void LoaderGame::OnPause(bool paused) {
  if (paused) Pause();
}

void LoaderGame::Score(int amount) {
  // The sum stops at the limits of int, so a huge score can't wrap round to a negative one.
  score = SaturatingAdd(score, amount);
  ShowCount(*widgets.scoreLabel, score);
  // A challenge of 0 means that there is none, and a challenge is announced once in a run.
  if (challenge != 0 && score >= challenge && !isChallengeDone) Challenge();
}

void LoaderGame::Coins(int amount) {
  coins = SaturatingAdd(coins, amount);
  ShowCount(*widgets.coinsLabel, coins);
}

void LoaderGame::Challenge() {
  isChallengeDone = true;
  shell.prefs.SetInt("Challenge_Done", 1);
  shell.prefs.SetInt("Achievement_Notifs", 1);
  shell.prefs.SetInt(Key("_Score"), score);
  widgets.challengeBanner->Show();
  sound.Challenge();
}

int LoaderGame::BestScore() const { return shell.prefs.Int(Key("_BestScore")); }

bool LoaderGame::IsPlaying() const {
  return !timeScaleBeforePause && !IsOffering() && !widgets.gameOverMenu->IsActive();
}

void LoaderGame::Pause() {
  if (!IsPlaying()) return;
  // Holding a value is what marks the pause, and the value is the speed to go back to: a scene
  // slowed to 0.5 resumes at 0.5.
  timeScaleBeforePause = std::exchange(GetScene().timeScale, 0);
  widgets.pauseMenu->Open();
  paused.Raise();
}

void LoaderGame::Resume() {
  if (timeScaleBeforePause) {
    GetScene().timeScale = *timeScaleBeforePause;
    timeScaleBeforePause.reset();
  }
  widgets.pauseMenu->GetObject().Hide();
}

void LoaderGame::ContinueMenu() {
  if (IsOffering() || widgets.gameOverMenu->IsActive()) return;
  // The failure may come in the very frame of a pause.
  Resume();
  sound.ContinueTimer();
  widgets.continueMenu->Open();
  Run(ContinueStart());
  offered.Raise();
}

void LoaderGame::ContinueMenuAfter(float seconds) {
  // The wait has a name so that Continue can cancel it.
  After("ContinueMenu", seconds, [this] { ContinueMenu(); });
}

// A video covers the scene and holds its time, and with it this bar.
Routine LoaderGame::ContinueStart() {
  ProgressBar& bar = *widgets.continueSlider;
  // The bar empties in four seconds of real time, whatever the scene's time scale: a frame of
  // 0.025 seconds takes 0.025 / 4 = 0.00625 off it.
  for (bar.SetValue(1); bar.Value() > 0; bar.SetValue(bar.Value() - GetScene().RealDeltaTime() / offerTime))
    co_await NextFrame{};
  GameOver();
}

void LoaderGame::VideoRewardContinue() {
  // At 0.05 of the bar, 0.2 seconds are left.
  if (widgets.continueSlider->Value() <= lastChance) return;
  if (shell.videos.IsReady()) return shell.videos.Show();
  shell.controller->LoadRewardVideo();
  widgets.noVideoMenu->Open();
}

void LoaderGame::RewardVideo() {
  // A video that ends when no offer is open gives nothing, and neither does a second signal for
  // the same offer, which Continue has closed by then.
  if (!IsOffering()) return;
  // Stored before the reload, since this object's own score goes with the scene.
  state.scoreContinue = score;
  Continue();
  continued.Raise();
  if (continuesByReload) GetEngine().LoadScene(GetScene().Name());
  sound.ContinueTimer();
}

void LoaderGame::Continue() {
  // Ends ContinueStart as well, which would otherwise empty its bar and call GameOver in the
  // middle of the continued run.
  StopRoutines();
  Cancel("ContinueMenu");
  widgets.continueMenu->GetObject().Hide();
}

void LoaderGame::GameOver() {
  GetScene().timeScale = 1;
  // A second call stops here, so SaveResult can't credit the coins twice.
  if (widgets.gameOverMenu->IsActive()) return;
  state.scoreContinue = 0;
  sound.GameOver();
  shell.controller->LoadRewardVideo();
  // Saved before the labels are filled, so that BestScore already gives a new record.
  const bool isNewBest = SaveResult();

  widgets.gameOverScoreLabel->SetNumber(score);
  widgets.gameOverBestScoreLabel->SetNumber(BestScore());
  widgets.gameOverCoinsLabel->SetNumber(SaturateToInt(coinsShown * coins));
  widgets.continueMenu->GetObject().Hide();
  widgets.gameOverMenu->Show();
  ended.Raise(isNewBest);
}

bool LoaderGame::SaveResult() {
  Preferences& prefs = shell.prefs;
  // coinsCredited is a double, so the sum can't overflow before it is brought back to int: 100
  // stored and 7 collected give 121.
  prefs.SetInt("Coins", SaturateToInt(prefs.Int("Coins") + coinsCredited * coins));
  // A first result is stored whatever it is, even 0.
  if (!prefs.Has(Key("_Score")) || score >= prefs.Int(Key("_Score"))) prefs.SetInt(Key("_Score"), score);
  // Equalling the best score is not a new best.
  if (score <= prefs.Int(Key("_BestScore"))) return false;
  prefs.SetInt(Key("_BestScore"), score);
  return true;
}

void LoaderGame::Quit() { Leave(homeScene); }

void LoaderGame::Leave(std::string_view scene) {
  // Cleared so that the next game doesn't start with this one's points.
  state.scoreContinue = 0;
  GetEngine().LoadScene(scene);
}

void LoaderGame::ShowLeaderBoars() {
  signIn.Then([this] {
    // Reports the stored best and not the running score, and reads it only when the sign-in is
    // through.
    shell.gameServices.ReportScore(game.Leaderboard(), BestScore());
    shell.gameServices.ShowLeaderboard(game.Leaderboard());
  });
}

}  // namespace zib
