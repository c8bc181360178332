/*
 * Fills the save from a data resource and the clock, adding only the keys that are absent, and
 * does nothing once the first launch is marked.
 */
#include "shell/PlayerPrefsInit.h"

#include "engine/Engine.h"
#include "shell/PackedTime.h"

namespace zib {

void PlayerPrefsInit::OnCreate() {
  Preferences& prefs = shell.prefs;
  if (prefs.Int("FirstLaunch") != 0) return;

  // A save that has lost only this mark keeps all that it holds; a new one has nothing to keep.
  const auto begin = [&prefs](const std::string& key, Preferences::Value value) {
    if (!prefs.Has(key)) prefs.Set(key, std::move(value));
  };
  const Data start = GetEngine().resources.Read("data/firstLaunch");
  for (const Data& key : start["ints"].Members()) begin(key.Key(), key.Int());
  for (const Data& key : start["floats"].Members()) begin(key.Key(), key.Float());
  for (const Data& key : start["strings"].Members()) begin(key.Key(), key.String());
  for (const Data& stem : start["marks"].Members()) {
    for (const Data& ending : stem.Items()) {
      // A stem "Ab" with the endings 2 and "c" sets "Ab2" and "Abc" to 1.
      begin(stem.Key() + (ending.IsString() ? ending.String() : std::to_string(ending.Int(0))), 1);
    }
  }
  begin("Version", Shell::version);
  begin("LevelProgress", Shell::levelProgressUpdateVers);
  // With the time and day of now, the first comparison finds almost no absence and no new day.
  begin("sysString", PackTime(shell.clock.Now()));
  begin("Today", static_cast<int>(unsigned{shell.clock.Today().day()}));
  // Written last, so a start that was cut short is taken up again next time.
  prefs.SetInt("FirstLaunch", 1);
}

}  // namespace zib
