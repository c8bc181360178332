// The values of "Character_Grow": nine growth stages, and the two forms that potions give.
#pragma once

#include "platform/Preferences.h"

namespace zib::growth {

inline constexpr int firstStage = 1;
inline constexpr int lastStage = 9;
inline constexpr int babyForm = 10;
inline constexpr int adultForm = 11;

constexpr bool IsPotionForm(int stage) { return stage > lastStage; }

// From 0, for a save without one, to the adult form. Anything else reads as the first stage.
inline int Stored(const Preferences& prefs) {
  const int stage = prefs.Int("Character_Grow");
  return stage >= 0 && stage <= adultForm ? stage : firstStage;
}

}  // namespace zib::growth
