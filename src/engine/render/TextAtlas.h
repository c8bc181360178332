// Keeps drawn lines of text together in a few textures, so that labels batch like sprites.
#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace zib {

class TextAtlas {
 public:
  // The picture's bounds are in pixels from the start of the baseline. None for a line with nothing to show.
  const Picture* Line(const Font& font, const std::string& text, int pixelSize);
  // Between frames: starts over once the pages are mostly full of lines that were shown long ago.
  void Tidy();
  void Clear();

 private:
  struct Shelf {
    glm::ivec2 next;
    int height;
  };

  glm::ivec2 Reserve(glm::ivec2 size);

  std::list<Texture> pages;
  std::vector<Shelf> shelves;
  std::map<std::pair<int, std::string>, Picture> lines;
  std::size_t pagesNeeded = 0;
};

}  // namespace zib
