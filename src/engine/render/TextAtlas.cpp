/*
 * Packs rendered lines of text onto shared pages and remembers where each went. Line renders and
 * places a text the first time and finds it again later; Reserve finds the room, on shelves of
 * equal height. The pictures handed out stay valid until Clear, which Tidy calls when the pages
 * outgrow the number first needed.
 */
#include "engine/render/TextAtlas.h"

#include <utility>

namespace zib {
namespace {

constexpr glm::ivec2 pageSize{2048, 512};
// A clear border keeps neighbours from bleeding into a scaled line.
constexpr int border = 1;

}  // namespace

glm::ivec2 TextAtlas::Reserve(glm::ivec2 size) {
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& s) { return s.height == size.y && s.next.x + size.x <= pageSize.x; });
  if (shelf == shelves.end()) {
    int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (pages.empty() || top + size.y > pageSize.y) {
      pages.emplace_back(pageSize);
      // Shelves describe the last page only, the one that Line writes to.
      shelves.clear();
      top = 0;
    }
    shelf = shelves.insert(shelves.end(), {{0, top}, size.y});
  }
  return std::exchange(shelf->next, shelf->next + glm::ivec2{size.x, 0});
}

const Picture* TextAtlas::Line(const Font& font, const std::string& text, int pixelSize) {
  const auto [entry, isNew] = lines.try_emplace({pixelSize, text});
  Picture& line = entry->second;
  // An entry without a texture remembers a line that cannot be shown, so it is not rendered again.
  if (!isNew) return line.texture ? &line : nullptr;

  const Font::Bitmap bitmap = font.Render(text, pixelSize);
  const glm::ivec2 size = bitmap.size + 2 * border;
  if (bitmap.pixels.empty() || size.x > pageSize.x || size.y > pageSize.y) return nullptr;
  std::vector<std::uint32_t> pixels(size.x * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.size.x], bitmap.size.x, &pixels[(y + border) * size.x + border]);
  }
  const glm::ivec2 at = Reserve(size);
  pages.back().Write(pixels.data(), at, size);

  // With 20 rows and a baseline of 15, the bottom lies at 15 + 1 - 22 = -6: five rows and the
  // border.
  const Vec2 bottomLeft(-border, bitmap.baseline + border - size.y);
  line = {.texture = &pages.back(),
          .uv = {Vec2(at) / Vec2(pageSize), Vec2(at + size) / Vec2(pageSize)},
          .bounds = {bottomLeft, bottomLeft + Vec2(size)}};
  return &line;
}

void TextAtlas::Tidy() {
  // What the first frame after a fresh start drew is what the screen really needs.
  if (pagesNeeded == 0) pagesNeeded = pages.size();
  if (pages.size() > pagesNeeded) Clear();
}

void TextAtlas::Clear() {
  lines.clear();
  shelves.clear();
  pages.clear();
  pagesNeeded = 0;
}

}  // namespace zib
