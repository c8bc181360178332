// Puts the age gate, the tutorial and the hints over a home scene, and connects them to what they lead to.
#pragma once

#include "pet/tutorial/TutoManager.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

// The last step of the home scene's set-up.
TutoManager& AddFirstRun(Wardrobe& wardrobe);

}  // namespace zib
