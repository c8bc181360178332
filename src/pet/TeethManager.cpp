/*
 * Turns three saved timers into dirt on the teeth: Soil winds the timers on, and Init, called
 * after it, raises the flags, charges the bar and picks the picture of each row.
 */
#include "pet/TeethManager.h"

#include "pet/BarManager.h"
#include "shell/TimeCompare.h"

namespace zib {

void TeethManager::Soil(float seconds) {
  for (const char* key : {"UpperTeethDirt_Time", "LowerTeethDirt_Time", "TeethLaserDirt_Time"}) {
    prefs.SetFloat(key, TimerAfter(prefs.Float(key), seconds));
  }
}

void TeethManager::Init() {
  const auto mark = [this](bool& isDirt, std::string_view key, float share) {
    // The flag is touched only once its timer is past the limit, and its old value then tells
    // whether the bar was charged already. A flag that stays up is not charged again.
    if (prefs.Float(key) > rules.dirtyAbove && !std::exchange(isDirt, true))
      pet.bar->BarLife({.substract = share});
  };
  mark(state.isUpperTeethDirt, "UpperTeethDirt_Time", BarManager::rowShare);
  mark(state.isLowerTeethDirt, "LowerTeethDirt_Time", BarManager::rowShare);
  mark(state.isLaserDirt, "TeethLaserDirt_Time", BarManager::tartarShare);
  const auto show = [this](Material& row, const std::string& picture, bool isDirt) {
    row.SetTexture("_MainTex", GetEngine().resources.LoadPicture(isDirt ? picture + "Dirt" : picture));
  };
  show(*pet.rig.upperTeeth, "Character/Teeth/UpperTeeth", state.isUpperTeethDirt);
  show(*pet.rig.lowerTeeth, "Character/Teeth/LowerTeeth", state.isLowerTeethDirt);
}

}  // namespace zib
