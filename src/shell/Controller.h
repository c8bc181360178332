// Lives for the whole run: the language, the next rewarded video, the reminders and the sign-in.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace zib {

class Controller : public Component {
 public:
  explicit Controller(Shell& shell) : shell(shell) {}

  // Sets up reminders and rewarded videos for a child, or for anyone else.
  void Init(bool isCoppa);
  void LoadRewardVideo();

  // Readies the reminders; until then, the next two do nothing.
  void Notifs();
  // Replaces the pending reminders with new ones, if the player wants any.
  void NotificationStart();
  void NotificationStop();

  void Connect();
  void Disconnect();

  // A finished video goes to the running mini-game or else to the home; with no one listening it is lost.
  Signal<> gameVideoFinished;
  Signal<> homeVideoFinished;
  // True after a sign-in, false after a sign-out; not raised while the pet is away playing.
  Signal<bool> connectionChanged;

 private:
  // The values of "IsConnected".
  enum class Connection { Out, Pending, In };

  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override { paused ? NotificationStart() : NotificationStop(); }

  void ChooseLanguage();
  void AdsTimer();
  void HandleShowResult();
  void RewardedAdSkipped() { LoadRewardVideo(); }
  void LoginFailed();
  void LoginSucceeded();

  bool IsPlaying() const { return shell.prefs.Int("Character_IsPlaying") == 1; }
  bool IsStored(Connection connection) const;
  void Store(Connection connection);

  Shell& shell;
  bool isFirstAdsLoaded = false;
  Lease signIn;
};

}  // namespace zib
