// Everything about levels: the rules, the level-up's banners, the gift, the level menu and the bonus panels.
#pragma once

#include "pet/Pet.h"

namespace zib {

void BuildLevels(Pet& pet);

}  // namespace zib
