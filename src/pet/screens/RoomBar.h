// The bottom bar: a button for each room, over the gauge of the need that the room looks after.
#pragma once

#include "pet/BarManager.h"

namespace zib {

// Also gives the pet its RoomNavigator.
NeedGauges BuildRoomBar(Pet& pet);
// The same bar for any pet: `open` goes to a room, and `entered` tells which one is on screen.
NeedGauges AddRoomBar(Object& bar, Room current, std::function<void(Room)> open, Signal<Room>& entered);

}  // namespace zib
