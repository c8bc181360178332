/*
 * Copies, pads, shrinks and encodes grids of pixels. The encoder writes the QOI format in one
 * pass, trying a run, then a recently seen pixel, then a small change, before it spells a pixel
 * out. Coordinates are not checked, so rectangles must lie inside the grid, and both sides must be
 * even for halving.
 */
#include "bake/pictures/Bitmap.h"

#include <algorithm>

namespace zib::bake {
namespace {

using Pixel = Bitmap::Pixel;

enum QoiOp { opIndex = 0x00, opDiff = 0x40, opLuma = 0x80, opRun = 0xc0, opRgb = 0xfe, opRgba = 0xff };
// Runs are stored less one, so 62 gives 0xfd; 63 and 64 would give 0xfe and 0xff, which already
// mean opRgb and opRgba.
constexpr int longestRun = 62;

void Append(std::string& bytes, std::initializer_list<int> values) {
  for (int value : values) bytes.push_back(static_cast<char>(value));
}

void AppendChange(std::string& bytes, Pixel from, Pixel to) {
  const auto change = [&](int channel) -> int {
    // Differences wrap around at eight bits, as the decoder's sums do: from 255 to 0 is -255,
    // which becomes 1 and fits the smallest op.
    return static_cast<std::int8_t>(to[channel] - from[channel]);
  };
  const auto fits = [](int value, int reach) { return value >= -reach && value < reach; };
  const int r = change(0), g = change(1), b = change(2);
  if (to[3] != from[3]) {
    Append(bytes, {opRgba, to[0], to[1], to[2], to[3]});
  } else if (fits(r, 2) && fits(g, 2) && fits(b, 2)) {
    // Each change is stored with 2 added: 1, 0, -1 becomes 3, 2, 1, and the byte is 0x40 | 0x30 |
    // 0x08 | 0x01 = 0x79.
    Append(bytes, {opDiff | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
  } else if (fits(g, 32) && fits(r - g, 8) && fits(b - g, 8)) {
    // Red and blue are stored relative to green: changes of 10, 12, 9 give 12 + 32 = 44, then -2 +
    // 8 = 6 and -3 + 8 = 5, so the bytes are 0xac and 0x65.
    Append(bytes, {opLuma | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
  } else {
    Append(bytes, {opRgb, to[0], to[1], to[2]});
  }
}

}  // namespace

Bitmap Bitmap::Cut(glm::ivec2 corner, glm::ivec2 cutSize) const {
  Bitmap cut(cutSize);
  for (int y = 0; y < cutSize.y; ++y) std::copy_n(&At(corner.x, corner.y + y), cutSize.x, &cut.At(0, y));
  return cut;
}

void Bitmap::Paste(const Bitmap& other, glm::ivec2 corner, int extrusion) {
  for (int y = -extrusion; y < other.size.y + extrusion; ++y) {
    for (int x = -extrusion; x < other.size.x + extrusion; ++x) {
      // The corner is where the other's own first pixel lands, so the extrusion needs room on all
      // sides of it.
      At(corner.x + x, corner.y + y) =
          other.At(std::clamp(x, 0, other.size.x - 1), std::clamp(y, 0, other.size.y - 1));
    }
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half(size / 2);
  for (int y = 0; y < size.y; y += 2) {
    for (int x = 0; x < size.x; x += 2) {
      for (int c = 0; c < 4; ++c) {
        const int sum = At(x, y)[c] + At(x + 1, y)[c] + At(x, y + 1)[c] + At(x + 1, y + 1)[c];
        // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1. Premultiplied colours can be
        // averaged without weighing them by alpha.
        half.At(x / 2, y / 2)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

std::string Bitmap::EncodeQoi() const {
  constexpr int channels = 4, srgb = 0;
  std::string bytes = "qoif";
  for (int side : {size.x, size.y}) Append(bytes, {side >> 24, side >> 16, side >> 8, side});
  Append(bytes, {channels, srgb});

  std::array<Pixel, 64> seen{};
  Pixel previous{0, 0, 0, 255};
  int run = 0;
  const auto endRun = [&] {
    if (run > 0) Append(bytes, {opRun | (run - 1)});
    run = 0;
  };
  for (const Pixel& pixel : pixels) {
    if (pixel == previous) {
      if (++run == longestRun) endRun();
      continue;
    }
    // A waiting run stands for earlier pixels, so it must be written before this one's op.
    endRun();
    const int slot = (pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % std::ssize(seen);
    if (seen[slot] == pixel) {
      Append(bytes, {opIndex | slot});
    } else {
      AppendChange(bytes, previous, pixel);
    }
    seen[slot] = previous = pixel;
  }
  endRun();
  Append(bytes, {0, 0, 0, 0, 0, 0, 0, 1});
  return bytes;
}

}  // namespace zib::bake
