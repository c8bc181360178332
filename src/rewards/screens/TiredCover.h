// Covers a page that leads to the mini-games while the pet is too tired to play, and offers it energy.
#pragma once

#include "rewards/IDManager.h"

namespace zib {

// Hidden until `BarManager::TooTiredToPLay` shows it.
Object& AddTiredCover(Object& page, Pet& pet, IDManager& rewards);

}  // namespace zib
