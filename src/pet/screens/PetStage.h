// What belongs to the pet in every room: where it can be touched, and what stands in for it while it sleeps.
#pragma once

#include "pet/AnimationManager.h"

namespace zib {

TouchZones BuildTouchZones(Pet& pet);
Object& BuildSleepMarker(Pet& pet);
// The dream that a sleeping pet is seen as, outside the bedroom. Starts hidden.
Object& AddSleepMarker(Object& stage, std::function<void()> onClick);

}  // namespace zib
