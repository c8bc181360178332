// The calendar, the seventh day's panel and the diamond gift.
#pragma once

#include "rewards/daily/BonusManager.h"

namespace zib {

BonusManager& BuildDailyGifts(Wardrobe& wardrobe, IDManager& rewards, PanelQueue& panels);

}  // namespace zib
