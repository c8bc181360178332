/*
 * Once the sign-in wait lets it through, sends the stored counters and then opens the achievements
 * screen.
 */
#include "rewards/Trophy.h"

namespace zib {

void Trophy::Reussites() {
  signIn.Then([this] { ReportAndShow(); });
}

void Trophy::ReportAndShow() {
  GameServices& services = shell.gameServices;
  for (const Achievement& achievement : achievements) {
    const int counter = shell.prefs.Int(achievement.id);
    if (achievement.goal) {
      // Progress goes out as a fraction: a counter of 5 towards a goal of 20 is 0.25.
      services.ReportProgress(achievement.id,
                              static_cast<float>(counter) / static_cast<float>(*achievement.goal));
    } else if (counter == 1) {
      services.Unlock(achievement.id);
    }
  }
  services.ShowAchievements();
}

}  // namespace zib
