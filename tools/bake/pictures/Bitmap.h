// A grid of premultiplied RGBA pixels, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace zib::bake {

class Bitmap {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  glm::ivec2 Size() const { return size; }
  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

  Bitmap Cut(glm::ivec2 corner, glm::ivec2 cutSize) const;
  // Repeats the edge pixels of `other` for `extrusion` pixels around it.
  void Paste(const Bitmap& other, glm::ivec2 corner, int extrusion);
  Bitmap Halved() const;
  std::string EncodeQoi() const;

 private:
  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

}  // namespace zib::bake
