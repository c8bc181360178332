// A page with a way back and, along its bottom, a tab for each of some catalogues.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

struct TabDef {
  Catalogue& catalogue;
  bool hasBadge = false;
};

// Starts hidden. Its controls are "<name>.back" and "<name>.<customName>".
Object& AddCataloguePage(Wardrobe& wardrobe, const std::string& name, const std::vector<TabDef>& tabs);

}  // namespace zib
