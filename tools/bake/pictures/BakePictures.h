// Turns a tree of drawings into the textures that the game loads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/IconPackage.h"

namespace zib::bake {

// Returns the names of the textures that had to be baked; throws FatalError for a bad source.
std::vector<std::string> BakePictures(const std::filesystem::path& art,
                                      const std::vector<IconSource>& iconPackages,
                                      const std::filesystem::path& output,
                                      const std::filesystem::path& pantry = {});

}  // namespace zib::bake
