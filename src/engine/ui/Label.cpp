/*
 * Fits text into its box and draws each line as a picture from the text atlas. `laidOutIn` links
 * the two steps: a new text or box clears it, and LayOut(), called on late update and again before
 * drawing, works only when it differs from the current font. Colours and shadow are read at
 * drawing time, so changing them needs no new layout.
 */
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {
namespace {

// In ems. Lines are centred on their capitals, which is what the eye does.
constexpr float capitalHeight = 0.705f;
constexpr float shadowDrop = 0.08f;
// Beyond this, a line as wide as the screen would not fit a page of the text atlas.
constexpr float mostPixelsPerUnit = 2.75f;

// Text at its own size is crisp only on whole pixels.
Affine Snapped(Affine place, const Display& display) {
  // A scaled or turned label is left alone, as rounding would make it jerk while it moves.
  if (std::abs(place.xAxis.x * display.PixelsPerUnit() - 1) > 1e-4f || place.xAxis.y != 0) return place;
  const Vec2 pixel = display.ToPixel(place.origin);
  place.origin = display.FromPixel({std::round(pixel.x), std::round(pixel.y)});
  return place;
}

// From `bottom` at the baseline to `top` at the capitals' top, each colour held beyond, so that the letters
// show the whole of it.
void AddShaded(const DrawContext& context, const Picture& line, float capitals, Color bottom, Color top) {
  const Rect& all = line.bounds;
  // Bounds from -10 to 30 with capitals of 28 give cuts at -10, 0, 28 and 30: the plain foot
  // colour, the blend, the plain top colour. Clamping leaves an empty band, skipped below, where a
  // line has nothing under its baseline.
  const std::array cuts{all.min.y, std::clamp(0.f, all.min.y, all.max.y),
                        std::clamp(capitals, all.min.y, all.max.y), all.max.y};
  const std::array<Paint, 3> bands{{{bottom}, {.color = top, .bottom = bottom}, {top}}};
  for (std::size_t band = 0; band < bands.size(); ++band) {
    const Rect part{{all.min.x, cuts[band]}, {all.max.x, cuts[band + 1]}};
    if (part.Size().y > 0) context.renderer.AddQuad(context, line, part, part, bands[band]);
  }
}

}  // namespace

void Label::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  laidOutIn = nullptr;
}

Rect Label::Extent() const {
  float width = 0;
  for (const TextLayout::Line& line : layout.lines) width = std::max(width, line.width * layout.size);
  const float lines = static_cast<float>(layout.lines.size());
  const float height = lines == 0 ? 0 : layout.size * (1 + TextLayout::lineSpacing * (lines - 1));
  // Align counts as -1, 0 or 1. A text 120 wide at the left of a box of 200 has its centre at -40
  // and spans -100 to 20.
  const float center = static_cast<float>(style.align) * (box.x - width) / 2;
  return Rect::Around({center, 0}, {width, height});
}

void Label::LayOut() {
  const Font* font = GetEngine().GetFont();
  // Without a font nothing is marked as done, so the next call tries again.
  if (!font || font == laidOutIn) return;
  laidOutIn = font;
  layout =
      TextLayout::Fit(text, box, style.size, [font](const std::string& line) { return font->Width(line); });
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = PopCharacter(rest);
    if (character != U'\n' && !font->HasGlyph(character)) {
      GetEngine().resources.ReportMissing(fmt::format("U+{:04X}", std::uint32_t{character}));
    }
  }
}

void Label::OnDraw(const DrawContext& context) {
  LayOut();
  if (!laidOutIn || !context.Sees(Rect::Around({0, 0}, box))) return;
  Engine& engine = GetEngine();
  // On a display of 4 pixels per unit the line is still made at 2.75 and then enlarged.
  const float unitsPerPixel = 1 / std::min(engine.display.PixelsPerUnit(), mostPixelsPerUnit);
  const int pixelSize = std::max(RoundToInt(layout.size / unitsPerPixel), 1);
  const float lineHeight = layout.size * TextLayout::lineSpacing;
  // Centres the block from the first baseline to the last, capitals included. One line of size 40
  // gets -14.1, so its capitals reach from -14.1 to 14.1.
  float baseline =
      (lineHeight * (static_cast<float>(layout.lines.size()) - 1) - layout.size * capitalHeight) / 2;
  for (const TextLayout::Line& line : layout.lines) {
    if (const Picture* picture = engine.textAtlas.Line(*laidOutIn, line.text, pixelSize)) {
      const float width = picture->bounds.Size().x * unitsPerPixel;
      const float center = static_cast<float>(style.align) * (box.x - width) / 2;
      // The picture's bounds need not start at its origin, so their own centre is taken off.
      const float left = center - picture->bounds.Center().x * unitsPerPixel;
      const auto placed = [&](float y) -> DrawContext {
        const Affine place =
            Snapped(context.toWorld * Affine::From({left, y}, 0, Vec2{unitsPerPixel}), engine.display);
        return {context.renderer, place, context.alpha, context.clip};
      };
      // Drawn first, so that the letters cover it.
      if (style.shadow)
        context.renderer.AddPicture(placed(baseline - layout.size * shadowDrop), *picture, {*style.shadow});
      if (style.bottom) {
        AddShaded(placed(baseline), *picture, capitalHeight * static_cast<float>(pixelSize), *style.bottom,
                  style.color);
      } else {
        context.renderer.AddPicture(placed(baseline), *picture, {style.color});
      }
    }
    // Also runs when a line has no picture, which keeps the others in place.
    baseline -= lineHeight;
  }
}

}  // namespace zib
