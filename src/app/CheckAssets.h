// Reads at launch the files that load only when first shown, so that a broken one cannot end a game midway.
#pragma once

#include "engine/resources/Resources.h"

namespace zib {

// Throws FatalError at the first bad one. The files are read side by side on the workers.
void CheckAssets(const Resources& resources, Workers& workers);

}  // namespace zib
