#include "shell/PlayerPrefsInit.h"

#include "engine/Engine.h"
#include "shell/PackedTime.h"

namespace zib {

void PlayerPrefsInit::OnCreate() {
  Preferences& prefs = shell.prefs;
  if (prefs.Int("FirstLaunch") != 0) return;

  const Data start = GetEngine().resources.Read("data/firstLaunch");
  for (const Data& key : start["ints"].Members()) prefs.SetInt(key.Key(), key.Int());
  for (const Data& key : start["floats"].Members()) prefs.SetFloat(key.Key(), key.Float());
  for (const Data& key : start["strings"].Members()) prefs.SetString(key.Key(), key.String());
  for (const Data& stem : start["marks"].Members()) {
    for (const Data& ending : stem.Items()) {
      prefs.SetInt(stem.Key() + (ending.IsString() ? ending.String() : std::to_string(ending.Int(0))), 1);
    }
  }
  prefs.SetFloat("Version", Shell::version);
  prefs.SetInt("LevelProgress", Shell::levelProgressUpdateVers);
  prefs.SetString("sysString", PackTime(shell.clock.Now()));
  prefs.SetInt("Today", static_cast<int>(unsigned{shell.clock.Today().day()}));
  prefs.SetInt("FirstLaunch", 1);
}

}  // namespace zib
