// A typeface that shapes, measures and draws single lines of UTF-8 text.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Data.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for its font

namespace zib {

class Font {
 public:
  // White, premultiplied pixels.
  struct Bitmap {
    glm::ivec2 size{0};
    int baseline = 0;
    std::vector<std::uint32_t> pixels;
  };

  // A relative file is looked for in `folder`.
  Font(const Data& def, const std::filesystem::path& folder);
  ~Font();

  // In ems, the same at every window size.
  float Width(const std::string& line) const;
  bool HasGlyph(char32_t character) const;
  Bitmap Render(const std::string& line, int pixelSize) const;

 private:
  _TTF_Font* AtSize(int pixelSize) const;

  std::filesystem::path file;
  int face;
  std::string script;
  mutable std::map<int, _TTF_Font*> sizes;
};

}  // namespace zib
