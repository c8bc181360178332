// The photo as it comes out of the camera, on a print that can be shared.
#pragma once

#include "album/photo/PhotoManager.h"

namespace zib {

// Covers `controls` while it is shown.
void BuildPhotoPrint(Loader& loader, Object& page, Object& controls, PhotoManager& photo);

}  // namespace zib
