/*
 * Each drawing is rendered into its own slot, then Encode packs the cutouts, pastes them onto one
 * bitmap and halves that for each further level. All drawings must be rendered before Encode,
 * which can run only once because it clears the cutouts.
 */
#include "bake/pictures/TextureSheet.h"

#include <fmt/format.h>

#include "engine/core/FatalError.h"

namespace zib::bake {

// The parameter has been moved from by the time the slots are counted, so the member is asked. The
// slots are never resized during rendering, which lets threads fill different ones.
TextureSheet::TextureSheet(std::string origin, std::vector<Drawing> drawings, PixelGrid grid)
    : origin(std::move(origin)), drawings(std::move(drawings)), grid(grid), cutouts(this->drawings.size()) {}

void TextureSheet::Render(std::size_t drawing, IconPackage& icons) {
  cutouts[drawing] = Cutout::Render(drawings[drawing], grid, icons);
}

std::vector<std::string> TextureSheet::Encode() {
  // In an atlas each picture gets a margin of one block, which is still one pixel wide at the last
  // level; a lone picture has no neighbours and needs none.
  const int extrusion = cutouts.size() > 1 ? grid.Block() : 0;
  const Packing packing = Arrange(extrusion);
  Bitmap level(packing.size);
  for (std::size_t i = 0; i < cutouts.size(); ++i)
    level.Paste(cutouts[i].bitmap, packing.corners[i], extrusion);
  // Index reads the cutouts, so it must come before they are cleared.
  std::vector<std::string> files{Index(packing), level.EncodeQoi()};
  cutouts.clear();
  for (int i = 1; i < grid.levels; ++i) {
    level = level.Halved();
    files.push_back(level.EncodeQoi());
  }
  return files;
}

// Packs whole blocks, so that every level divides exactly.
Packing TextureSheet::Arrange(int extrusion) const {
  const int block = grid.Block();
  std::vector<glm::ivec2> sizes;
  sizes.reserve(cutouts.size());
  // With blocks of 8, a cutout of 40x24 and its margins take 56x40 pixels, or 7x5 blocks. A size
  // that is no multiple of the block would be rounded down and overlap its neighbour.
  for (const Cutout& cutout : cutouts) sizes.push_back((cutout.bitmap.Size() + 2 * extrusion) / block);
  auto packing = Packing::Find(sizes, largestTextureSide / block);
  if (!packing) {
    throw FatalError(
        fmt::format("{0}: the atlas does not fit {1} by {1} pixels", origin, largestTextureSide));
  }
  packing->size *= block;
  // The corner is that of the picture itself, inside its margin: block 3 becomes pixel 3 * 8 + 8 =
  // 32.
  for (glm::ivec2& corner : packing->corners) corner = corner * block + extrusion;
  return *packing;
}

std::string TextureSheet::Index(const Packing& packing) const {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < cutouts.size(); ++i) {
    const Cutout& cutout = cutouts[i];
    const glm::ivec2 at = packing.corners[i], size = cutout.bitmap.Size();
    std::array<double, 4> bounds{1. * cutout.corner.x, 1. * cutout.corner.y, 1. * size.x, 1. * size.y};
    for (double& value : bounds) value /= grid.pixelsPerUnit;
    const auto& slice = drawings[i].slice;
    entries.push_back(fmt::format(R"("{}":{{"pixels":[{},{},{},{}],"bounds":[{:.7g}],"frame":[{:.7g}]{}}})",
                                  drawings[i].name, at.x, at.y, size.x, size.y, fmt::join(bounds, ","),
                                  fmt::join(cutout.frame, ","),
                                  slice ? fmt::format(R"(,"slice":[{}])", fmt::join(*slice, ",")) : ""));
  }
  return fmt::format(R"({{"size":[{},{}],"levels":{},"mipmaps":{},"pictures":{{{}}}}})", packing.size.x,
                     packing.size.y, grid.levels, grid.levels == PixelGrid::mipmapLevels,
                     fmt::join(entries, ","));
}

}  // namespace zib::bake
