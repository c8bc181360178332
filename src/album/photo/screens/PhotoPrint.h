// The photo as it comes out of the camera, on a print that can be shared.
#pragma once

#include "album/photo/PhotoManager.h"

namespace zib {

// Covers `controls` while it is shown.
void BuildPhotoPrint(Pet& pet, Object& page, Object& controls, PhotoManager& photo);

}  // namespace zib
