// The template "Level/<n>": the bonus panel of level n.
#pragma once

#include "pet/Pet.h"

namespace zib {

void AddLevelBonusTemplate(Pet& pet);

}  // namespace zib
