// Asks the player what they think of the game, and leads on to the store's page or a feedback mail.
#pragma once

#include "shell/Hub.h"

namespace zib {

class RateManager : public Component {
 public:
  explicit RateManager(Hub& hub) : hub(hub), shell(hub.shell) {}

  // Only if the player may still be asked.
  void RatePrompt();
  void Rate();

  // The answers of the game's own rating menu.
  void RateGood();
  void RateBad();
  void RateNo() { shell.prefs.SetInt("Rate", 0); }
  void RateLater() { shell.prefs.SetInt("Rate", 1); }

 private:
  void RatingCallback(RatingAction action);
  void OpenReviewPage();
  void SendFeedback();

  Hub& hub;
  Shell& shell;
};

}  // namespace zib
