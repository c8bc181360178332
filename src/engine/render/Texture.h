// Premultiplied RGBA pixels on the graphics card, and a picture as a part of them.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"

namespace zib {

class Texture {
 public:
  Texture(glm::ivec2 size, int levels = 1);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Rows run from the top and follow each other without a gap.
  void Write(const void* rgba, glm::ivec2 at, glm::ivec2 extent, int level = 0);

  unsigned Id() const { return id; }
  glm::ivec2 Size() const { return size; }
  int Levels() const { return levels; }
  std::size_t Bytes() const;

 private:
  unsigned id = 0;
  glm::ivec2 size;
  int levels;
};

struct Picture {
  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};
  // What the pixels cover, in units around the pivot.
  Rect bounds;
  // The canvas that it was drawn on.
  Rect frame;
  // The part of the frame that stretches; the borders around it keep their size.
  std::optional<Rect> middle;

  Vec2 UvAt(Vec2 point) const {
    return uv.min + Vec2{point.x - bounds.min.x, bounds.max.y - point.y} / bounds.Size() * uv.Size();
  }
};

}  // namespace zib
