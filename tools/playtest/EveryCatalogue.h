// Walks through every catalogue of the wardrobe and of the four rooms' decoration, as a player opens them.
#pragma once

#include <functional>

#include "playtest/Playtest.h"
#include "wardrobe/Catalogue.h"

namespace zib {

// Opens each catalogue on its first item and hands it to `browse`, then goes on to the next screen.
void ForEveryCatalogue(Playtest& game, const std::function<void(Catalogue&)>& browse);

}  // namespace zib
