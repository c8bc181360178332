// The hub's own panels: the options, the news of a new version, and the promotion.
#pragma once

#include "shell/Hub.h"

namespace zib {

void BuildHubPanels(Hub& hub);

}  // namespace zib
