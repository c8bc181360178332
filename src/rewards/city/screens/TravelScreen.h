// The trip screen: the pet in its balloon, the price with its countdown, and the likes.
#pragma once

#include "rewards/city/CityManager.h"
#include "rewards/city/TravelManager.h"

namespace zib {

// The city's balloon opens it. It is built for each opening.
void BuildTravel(Wardrobe& wardrobe, CityManager& city, MissionsManager& missions);

}  // namespace zib
