// The arrows and hands that show a player who cannot read what to touch. Each starts hidden.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

inline constexpr auto handPicture = "Atlas/Pointer/hand";
// Spreads from where a pointer lands.
inline constexpr auto ringPicture = "Atlas/Pointer/ring";

// `angle` turns it about the target, counter-clockwise from straight above.
Object& AddArrow(Object& layer, std::string name, Object& target, float angle = 0);
// `gesture` is a clip of clips/Pointer.json; `carried` is the picture of what the gesture drags along.
Object& AddHand(Object& layer, std::string name, Object& target, std::string gesture,
                std::string carried = {});

}  // namespace zib
