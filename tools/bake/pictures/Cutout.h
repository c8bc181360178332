// A drawing turned into pixels, with its transparent margins cut off.
#pragma once

#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Drawing.h"

namespace zib::bake {

constexpr int largestTextureSide = 4096;

// Pixels lie on a grid through the pivot, and are kept or cut in square blocks: one pixel of the last level.
struct PixelGrid {
  // Full and half size, for large and small screens; mipmaps need two more.
  static constexpr int plainLevels = 2, mipmapLevels = 4;

  int Block() const { return 1 << (levels - 1); }

  double pixelsPerUnit;
  int levels;
};

struct Cutout {
  static Cutout Render(const Drawing& drawing, const PixelGrid& grid, IconPackage& icons);

  Bitmap bitmap;
  // In pixels from the pivot.
  glm::ivec2 corner{0};
  // The viewBox: x, y, width and height.
  std::array<double, 4> frame{};
};

}  // namespace zib::bake
