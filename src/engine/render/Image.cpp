/*
 * Draws a picture as one quad, as nine patches that keep its borders in shape, or as a fan while
 * it is partly filled clockwise. The picture is loaded from a path while the image is live, handed
 * over ready-made, or the renderer's white one. Quads and patches both go through DrawPatch, which
 * cuts them to the filled part.
 */
#include "engine/render/Image.h"

#include "engine/Engine.h"

namespace zib {
namespace {

Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
  return {Remap(rect.min, from, to), Remap(rect.max, from, to)};
}

}  // namespace

void Image::SetPicture(std::string newPath) {
  path = std::move(newPath);
  picture.reset();
  made.reset();
  Load();
}

void Image::SetPicture(std::shared_ptr<const Picture> newMade) {
  // An empty path keeps Load from fetching anything later. With a null picture the image becomes a
  // plain fill.
  path.clear();
  picture.reset();
  made = std::move(newMade);
}

void Image::Load() {
  if (IsStarted() && IsLive() && !path.empty()) picture = GetEngine().resources.LoadPicture(path);
}

void Image::OnDraw(const DrawContext& context) {
  // A path whose picture is not loaded gives null, and nothing is drawn.
  const Picture* shown = made ? made.get() : path.empty() ? &context.renderer.White() : picture.get();
  if (!shown || !context.Sees(Box(*shown))) return;
  if (fill == Fill::Clockwise && fillAmount < 1) {
    DrawSector(context, *shown);
  } else if (shown->middle) {
    DrawSliced(context, *shown, *shown->middle);
  } else {
    DrawPatch(context, *shown, shown->bounds, Remap(shown->bounds, shown->frame, Box(*shown)));
  }
}

void Image::DrawPatch(const DrawContext& context, const Picture& shown, const Rect& source,
                      const Rect& target) const {
  Rect filled = Box(shown);
  const int axis = fill == Fill::FromBottom ? 1 : 0;
  filled.max[axis] = Mix(filled.min[axis], filled.max[axis], fillAmount);
  const Rect visible = fillAmount < 1 ? target.Within(filled) : target;
  if (visible.Size().x <= 0 || visible.Size().y <= 0) return;
  // The source shrinks by the same share, so the picture is uncovered, not squeezed: a target from
  // 0 to 100 at 0.25 shows its left quarter from 0 to 25.
  context.renderer.AddQuad(context, shown, Remap(visible, target, source), visible, {color, additive});
}

void Image::DrawSliced(const DrawContext& context, const Picture& shown, const Rect& middle) const {
  const Rect box = Box(shown);
  const Vec2 low = middle.min - shown.frame.min;
  const Vec2 high = shown.frame.max - middle.max;
  // In a small box the borders shrink evenly, so that corners stay round. They leave the middle half its
  // size, since a thinner sliver would be drawn from a coarser mipmap and show as a seam.
  const Vec2 room = box.Size() / (low + high + middle.Size() / 2.f);
  // With borders of 20, a middle of 60 and a box of 35, the room is 35 / (40 + 30) = 0.5, which
  // gives borders of 10 and a middle of 15.
  const float shrink = std::min({1.f, room.x, room.y});
  const std::array source{shown.frame.min, middle.min, middle.max, shown.frame.max};
  const std::array target{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      DrawPatch(context, shown, cell(source), cell(target));
    }
  }
}

// A fan from twelve o'clock, in eighths so that it passes through the corners of the picture.
void Image::DrawSector(const DrawContext& context, const Picture& shown) const {
  constexpr float eighth = 45;
  const auto corner = [&](Vec2 fromCenter) {
    const Vec2 point = shown.bounds.Center() + fromCenter * shown.bounds.Size() / 2.f;
    return Corner{Remap(point, shown.frame, Box(shown)), shown.UvAt(point)};
  };
  const auto onRim = [&](float degrees) {
    const Vec2 direction = Direction(90 - degrees);
    // Dividing by the larger part moves the point from the circle to the square's edge: at 45
    // degrees (0.71, 0.71) becomes (1, 1).
    return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::vector<Corner> fan;
  const float sweep = 360 * fillAmount;
  // At 0.3 the sweep is 108 degrees, in wedges that end at 45, 90 and 108; at 0 there are none.
  for (float from = 0; from < sweep; from += eighth) {
    fan.insert(fan.end(), {corner({0, 0}), onRim(from), onRim(std::min(from + eighth, sweep))});
  }
  context.renderer.AddTriangles(context, *shown.texture, fan, {color, additive});
}

}  // namespace zib
