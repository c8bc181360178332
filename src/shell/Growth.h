// The values of "Character_Grow": nine growth stages, and the two forms that potions give.
#pragma once

namespace zib::growth {

inline constexpr int firstStage = 1;
inline constexpr int lastStage = 9;
inline constexpr int babyForm = 10;
inline constexpr int adultForm = 11;

}  // namespace zib::growth
