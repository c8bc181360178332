// The panel that says that no video is ready.
#pragma once

#include "rewards/IDManager.h"

namespace zib {

NoVideoWidgets BuildNoVideoPanel(Object& panels);

}  // namespace zib
