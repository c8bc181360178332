// One texture in the making, of a lone picture or an atlas: its levels and the index of what lies where.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Cutout.h"
#include "bake/pictures/Packing.h"

namespace zib::bake {

class TextureSheet {
 public:
  TextureSheet(std::string origin, std::vector<Drawing> drawings, PixelGrid grid);

  // Different drawings may be rendered at the same time.
  void Render(std::size_t drawing, IconPackage& icons);
  // The index, and then each level; the rendered drawings are used up.
  std::vector<std::string> Encode();

 private:
  Packing Arrange(int extrusion) const;
  std::string Index(const Packing& packing) const;

  std::string origin;
  std::vector<Drawing> drawings;
  PixelGrid grid;
  std::vector<Cutout> cutouts;
};

}  // namespace zib::bake
