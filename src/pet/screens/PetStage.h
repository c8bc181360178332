// What belongs to the pet in every room: where it can be touched, and what stands in for it while it sleeps.
#pragma once

#include "pet/AnimationManager.h"

namespace zib {

TouchZones BuildTouchZones(Pet& pet);
Object& BuildSleepMarker(Pet& pet);

}  // namespace zib
