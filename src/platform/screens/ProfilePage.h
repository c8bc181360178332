// What the profile's screens share: a festive sky, a heading, and a way back that takes the page away.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

// Its back button is "<name>.back".
Object& AddProfilePage(Object& overlay, const std::string& name, std::string title);

}  // namespace zib
