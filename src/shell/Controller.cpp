/*
 * Sets up a run in two steps: creation restores the session hour, language and sign-in, and Init,
 * once the audience is known, readies the reminders and videos. From then on a one-second timer
 * loads the first video, and a finished or skipped one leads to the next load. Sign-in is a small
 * state machine kept in the preferences, going through Pending to In or back to Out. Reminders are
 * scheduled on pause and cancelled on return.
 */
#include "shell/Controller.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "shell/ReminderPlan.h"

namespace zib {
namespace {

constexpr float tallAspect = 9.f / 17;
constexpr int childAge = 12;
constexpr int generalAge = 16;

std::string_view NameOf(Consent::Status status) {
  constexpr std::array names{"Unknown", "Granted", "Revoked"};
  return names.at(static_cast<std::size_t>(status));
}

}  // namespace

void Controller::OnCreate() {
  if (!shell.prefs.Has("sessionStartHour")) shell.prefs.SetInt("sessionStartHour", shell.clock.Hour());
  shell.sessionStartHour = shell.prefs.Int("sessionStartHour");
  shell.controller = *this;
  Every("AdsTimer", 0, 1, [this] { AdsTimer(); });
  // An aspect of 9:20, or 0.45, is under the limit of about 0.53, while 9:16, about 0.56, is not.
  shell.isWideScreen = GetEngine().display.Aspect() < tallAspect;
  ChooseLanguage();
  // The answer to an earlier run's sign-in can never come, and waiting for it would block every new one.
  if (IsStored(Connection::Pending)) Store(Connection::Out);
  if (IsStored(Connection::In)) Connect();
}

void Controller::OnEnable() {
  shell.videos.finished.Connect(WhileLive(), [this] { HandleShowResult(); });
  shell.videos.skipped.Connect(WhileLive(), [this] { RewardedAdSkipped(); });
}

void Controller::ChooseLanguage() {
  Engine& engine = GetEngine();
  const Data languages = engine.resources.Read("data/languages");
  // A system language that is not in the list falls back to English, which the data must therefore
  // contain.
  const Data chosen = languages.Find(shell.systemLanguage).value_or(languages["English"]);
  engine.localization.SetLanguage(chosen["language"].String());
  engine.localization.SetDecimalSeparator(chosen.String("decimalSeparator", "."));
  const auto font = engine.resources.LoadFont(chosen["font"].String());
  if (!font) chosen["font"].Fail("is not one of the fonts");
  engine.SetFont(font);
}

void Controller::Init(bool isCoppa) {
  shell.isCoppa = isCoppa;
  Notifs();
  shell.videos.Init(
      {.applicationKey = isCoppa ? shell.settings.childVideoKey : shell.settings.generalVideoKey,
       .isChildDirected = isCoppa,
       .userAge = isCoppa ? childAge : generalAge});
  Log("Ids - tagForChildDirectedTreatment : {}", isCoppa ? "Yes" : "No");
  Log("Consent is : {}", NameOf(shell.consent.GetStatus()));
}

void Controller::Notifs() {
  if (shell.reminders.IsInitialized()) return;
  shell.reminders.Init();
  // A launch is a return as well.
  NotificationStop();
}

void Controller::NotificationStart() {
  // Runs even when the player wants no reminders, so that ones planned earlier do not stay.
  NotificationStop();
  if (shell.prefs.Int("Notifications") != 1 || !shell.reminders.IsInitialized()) return;
  for (const Reminder& reminder : PlanReminders(shell, GetEngine().localization, GetEngine().random))
    shell.reminders.Schedule(reminder);
}

void Controller::NotificationStop() {
  if (shell.reminders.IsInitialized()) shell.reminders.CancelAll();
}

void Controller::AdsTimer() {
  // Waits for the videos to be initialized, then loads once; after that the finished and skipped
  // handlers take over.
  if (isFirstAdsLoaded || !shell.videos.IsInitialized()) return;
  LoadRewardVideo();
  isFirstAdsLoaded = true;
}

void Controller::LoadRewardVideo() {
  if (!shell.videos.IsReady()) shell.videos.Load();
}

void Controller::HandleShowResult() {
  (IsPlaying() ? gameVideoFinished : homeVideoFinished).Raise();
  LoadRewardVideo();
}

bool Controller::IsStored(Connection connection) const {
  return shell.prefs.Int("IsConnected") == static_cast<int>(connection);
}

void Controller::Store(Connection connection) {
  shell.prefs.SetInt("IsConnected", static_cast<int>(connection));
}

void Controller::Connect() {
  // A stored In is no reason to return, as a new run can start with it and has to sign in again.
  if (IsStored(Connection::Pending) || shell.gameServices.IsInitialized()) return;
  shell.gameServices.Init();
  shell.gameServices.signInFailed.Connect(signIn, [this] { LoginFailed(); });
  shell.gameServices.signInSucceeded.Connect(signIn, [this] { LoginSucceeded(); });
  Store(Connection::Pending);
}

void Controller::LoginFailed() {
  Store(Connection::Out);
  // Drops both sign-in handlers at once, since they share the lease; otherwise another Connect
  // would add a second pair.
  signIn.Revoke();
}

void Controller::LoginSucceeded() {
  Store(Connection::In);
  if (!IsPlaying()) connectionChanged.Raise(true);
  signIn.Revoke();
}

void Controller::Disconnect() {
  shell.gameServices.SignOut();
  signIn.Revoke();
  if (!IsPlaying()) connectionChanged.Raise(false);
  Store(Connection::Out);
}

}  // namespace zib
