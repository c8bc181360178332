// The market's page: one stand that is dressed as each stall in turn, with its shelves, lock and basket.
#pragma once

#include "pet/Pet.h"

namespace zib {

void BuildMarket(Pet& pet);

}  // namespace zib
