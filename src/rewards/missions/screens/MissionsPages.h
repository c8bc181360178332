// The missions screen: a page of cards, each with a mission's picture, text and reward.
#pragma once

#include "rewards/missions/MissionsManager.h"

namespace zib {

void BuildMissionsPages(Pet& pet, MissionsManager& manager);

}  // namespace zib
