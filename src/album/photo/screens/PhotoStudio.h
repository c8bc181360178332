// Adds the photo studio to the home scene: its page over the living room, the camera button at home, and
// the print that a photo comes out as.
#pragma once

#include "album/photo/PhotoManager.h"
#include "rewards/IDManager.h"

namespace zib {

PhotoManager& BuildPhotoStudio(Pet& pet, RoomSets& sets, MissionsManager& missions, IDManager& rewards);

}  // namespace zib
