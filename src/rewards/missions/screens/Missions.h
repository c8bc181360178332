// The missions screen, the done panel and the hidden objects.
#pragma once

#include "rewards/missions/MissionsManager.h"

namespace zib {

MissionsManager& BuildMissions(Wardrobe& wardrobe, RoomSets& sets, PanelQueue& panels);
// Puts under `parent` the objects that hide in that room, or without one in the city.
void AddHiddenObjects(MissionsManager& manager, std::optional<Room> room, Object& parent);

}  // namespace zib
