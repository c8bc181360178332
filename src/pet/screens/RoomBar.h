// The bottom bar: a button for each room, over the gauge of the need that the room looks after.
#pragma once

#include "pet/BarManager.h"

namespace zib {

// Also gives the pet its RoomNavigator.
NeedGauges BuildRoomBar(Pet& pet);

}  // namespace zib
