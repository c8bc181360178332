// One folder of art: its drawings, and what its pictures.json says about them.
#pragma once

#include <filesystem>
#include <vector>

#include "bake/pictures/Drawing.h"

namespace zib::bake {

struct ArtFolder {
  // `root` is the top of the art, where the search for shared definitions ends.
  static ArtFolder Read(const std::filesystem::path& folder, const std::filesystem::path& root);

  bool atlas = false;
  float sharpness = 1;
  bool mipmaps = false;
  std::vector<Drawing> drawings;
};

}  // namespace zib::bake
