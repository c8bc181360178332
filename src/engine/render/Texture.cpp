/*
 * Owns a GL texture whose size and levels are fixed at construction and whose texels are undefined
 * until something fills them.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace zib {

Texture::Texture(glm::ivec2 size, int levels) : size(size), levels(levels) {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  // A filter that names mipmaps picks the nearest level and smooths within it; a single level does
  // without.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// Replaces texels within the fixed storage and leaves the texture bound.
void Texture::Write(const void* rgba, glm::ivec2 at, glm::ivec2 extent, int level) {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

std::size_t Texture::Bytes() const {
  std::size_t bytes = 0;
  // Each level halves both sides: 4 by 4 with two levels takes 64 + 16 = 80 bytes.
  for (int level = 0; level < levels; ++level)
    bytes += std::size_t{4} * (size.x >> level) * (size.y >> level);
  return bytes;
}

}  // namespace zib
