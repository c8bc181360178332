/*
 * Opens the file once for each pixel size that is asked for and keeps it open until the font is
 * destroyed, measuring at one fixed size and drawing at the size given.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/FatalError.h"

namespace zib {
namespace {

constexpr int measuringSize = 96;

}  // namespace

Font::Font(const Data& def, const std::filesystem::path& folder)
    : file(folder / def["file"].String()),
      face(def.Find("face") ? def["face"].Int(0) : 0),
      script(def.String("script", "")) {
  def.AllowOnly({"file", "face", "script"});
  TTF_Init();
}

Font::~Font() {
  // SDL_ttf counts its starts, and the last quit shuts it down, so the sizes must be closed first.
  for (const auto& [size, font] : sizes) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* Font::AtSize(int pixelSize) const {
  if (const auto open = sizes.find(pixelSize); open != sizes.end()) return open->second;
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, face);
  if (!font) throw FatalError(fmt::format("{}: {}", file.string(), TTF_GetError()));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  if (!script.empty()) TTF_SetFontScriptName(font, script.c_str());
  return sizes[pixelSize] = font;
}

float Font::Width(const std::string& line) const {
  int width = 0;
  TTF_SizeUTF8(AtSize(measuringSize), line.c_str(), &width, nullptr);
  return static_cast<float>(width) / measuringSize;
}

bool Font::HasGlyph(char32_t character) const {
  return TTF_GlyphIsProvided32(AtSize(measuringSize), character);
}

Font::Bitmap Font::Render(const std::string& line, int pixelSize) const {
  TTF_Font* font = AtSize(pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  // A line without width yields no surface, and so an empty bitmap.
  if (!surface) return {};
  Bitmap bitmap{.size = {surface->w, surface->h}, .baseline = TTF_FontAscent(font)};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    // Copies the coverage in the top byte to all four: 0x80 becomes 0x80808080, white multiplied
    // by its alpha.
    for (int x = 0; x < surface->w; ++x) bitmap.pixels.push_back((row[x] >> 24) * 0x01010101);
  }
  return bitmap;
}

}  // namespace zib
