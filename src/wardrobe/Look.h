// What a pet has on, from its skin to its hat, and the rules by which one thing replaces another.
#pragma once

#include "platform/Preferences.h"
#include "wardrobe/Clothes.h"

namespace zib {

struct Look {
  // The player's own, as saved. An index outside its catalogue reads as the starting one.
  static Look Load(const Preferences& prefs, const Clothes& clothes);
  // Writes what differs from `saved`.
  void Save(Preferences& prefs, const Look& saved) const;

  // Puts on an item of any category but the costumes; a costume gives up that slot.
  void Wear(Category category, int index);
  // Claims the costume's slots, and the items that were in them are forgotten.
  void WearCostume(int index, const Item& costume);
  // The costume by itself, as it is shown while browsing.
  void TryCostume(int index);

  // 0 is nothing.
  PerCategory<int> item{};
  // The slot shows the costume's part, or nothing if it has none.
  PerCategory<bool> isCostumes{};
  int hairsColor = 0;
  // In the bath: only skin, make-up and hair.
  bool isUndressed = false;
};

}  // namespace zib
