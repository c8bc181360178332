// The home's page of mini-games, and the living room's button that opens it.
#pragma once

#include "rewards/IDManager.h"

namespace zib {

void BuildGamesScreen(Pet& pet, IDManager& rewards);

}  // namespace zib
