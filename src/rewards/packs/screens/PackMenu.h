// The menus of packs that diamonds buy, and the one for coins that the top bar's balance opens.
#pragma once

#include "pet/Pet.h"
#include "rewards/packs/PackShop.h"

namespace zib {

// The packs are that list of data/packs.json, and the title the text "Packs <name>". Pack n, from 1, is the
// control "<name>.pack<n>" and shows the picture "Atlas/Packs/<name><n>".
PackShop& BuildPackMenu(Pet& pet, const std::string& name);
void BuildCoinPacks(Pet& pet);

}  // namespace zib
