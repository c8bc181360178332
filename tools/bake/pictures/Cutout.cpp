/*
 * Renders one drawing to a bitmap that is aligned to the blocks of the pixel grid. The svg text is
 * composed, its viewBox is widened to whole blocks, librsvg paints it through Cairo, and empty
 * margins are cut away unless the drawing has a slice. The result keeps the bitmap's corner in
 * pixels and the viewBox as first written, so its place in the drawing is not lost. Problems found
 * on the way are reported through the drawing.
 */
#include "bake/pictures/Cutout.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <sstream>

namespace zib::bake {
namespace {

// Before its margins are trimmed, a drawing may be larger than a texture.
constexpr int largestCanvasSide = 4 * largestTextureSide;

// A unique_ptr that frees a C library's object with the given function, which is part of the type
// and so cannot be forgotten or mixed up.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Svg = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
  // The drawing's Fail does not return, so the message must be copied and the error freed before
  // it. Only the first line is passed on.
  const std::string reason = error->message;
  g_error_free(error);
  drawing.Fail(reason.substr(0, reason.find('\n')));
}

void CheckSize(const Drawing& drawing, glm::dvec2 size, int largestSide) {
  if (std::max(size.x, size.y) <= largestSide) return;
  drawing.Fail(
      fmt::format("is {:.0f} by {:.0f} pixels, and may be {} each way", size.x, size.y, largestSide));
}

Svg Parse(const Drawing& drawing, std::string_view text) {
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!svg) Fail(drawing, error);
  return svg;
}

// The value of the root's viewBox, as a part of `text`.
std::string_view FindViewBox(const Drawing& drawing, std::string_view text) {
  constexpr std::string_view attribute = "viewBox=";
  const auto root = text.find("<svg"), found = text.find(attribute, root);
  // A viewBox found after the root tag's end belongs to an inner element and does not count. A
  // missing one gives npos, the largest value, and fails the same test.
  if (found >= text.find('>', root)) drawing.Fail("needs a viewBox");
  // One more than the attribute's length, to step over the opening quote.
  const auto first = found + attribute.size() + 1;
  return text.substr(first, text.find_first_of("\"'", first) - first);
}

RsvgRectangle ReadViewBox(const Drawing& drawing, std::string numbers) {
  // The numbers may be parted by commas or spaces. With too few of them, the width or height stays
  // 0 and is refused below.
  std::ranges::replace(numbers, ',', ' ');
  RsvgRectangle box{};
  std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height;
  if (box.width <= 0 || box.height <= 0) drawing.Fail("needs a viewBox with a width and a height");
  return box;
}

Bitmap Paint(const Drawing& drawing, const Svg& svg, glm::ivec2 size, const RsvgRectangle& clip) {
  Bitmap bitmap(size);
  // Cairo paints straight into the bitmap's memory, with rows packed at four bytes a pixel, so the
  // flush must come before the bytes are touched.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.At(0, 0).data(), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * sizeof(Bitmap::Pixel)));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_rectangle(cairo.get(), clip.x, clip.y, clip.width, clip.height);
  cairo_clip(cairo.get());
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(drawing, error);
  cairo_surface_flush(surface.get());
  // Cairo's bytes are blue, green, red, alpha.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) std::swap(bitmap.At(x, y)[0], bitmap.At(x, y)[2]);
  }
  return bitmap;
}

// A transparent block stays on each side, so that filtering fades the edge out at every level.
void Trim(Cutout& cutout, int block) {
  const glm::ivec2 size = cutout.bitmap.Size();
  glm::ivec2 first = size, last{0};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (cutout.bitmap.At(x, y)[3] == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  // When nothing was painted, first is still the full size; this brings it down to 0, so a small
  // transparent corner is kept instead of a cut of negative size.
  first = glm::min(first, last);
  // With a block of 4 and paint from 9 to 14 on a side of 32, low is (2 - 1) * 4 = 4 and high is
  // (3 + 2) * 4 = 20: the painted blocks cover 8 to 15, with one more on each side.
  const glm::ivec2 low = glm::max((first / block - 1) * block, 0);
  const glm::ivec2 high = glm::min((last / block + 2) * block, size);
  cutout.bitmap = cutout.bitmap.Cut(low, high - low);
  cutout.corner += low;
}

}  // namespace

Cutout Cutout::Render(const Drawing& drawing, const PixelGrid& grid, IconPackage& icons) {
  // Keeps a rounding error from adding a whole block.
  constexpr double slack = 1e-3;
  std::string text = drawing.Compose(icons);
  const std::string_view viewBox = FindViewBox(drawing, text);
  const RsvgRectangle box = ReadViewBox(drawing, std::string(viewBox));
  const glm::dvec2 start = glm::dvec2{box.x, box.y} * grid.pixelsPerUnit;
  const glm::dvec2 extent = glm::dvec2{box.width, box.height} * grid.pixelsPerUnit;
  const double block = grid.Block();
  const glm::dvec2 corner = glm::floor(start / block + slack) * block;
  // At 1.5 pixels per unit and a block of 4, a viewBox of 0 0 25 25 is 37.5 pixels wide, or 9.375
  // blocks, and grows to 10 blocks, 40 pixels. One of 24 gives 36 pixels, 9 blocks already.
  // However small the drawing, one block remains.
  const glm::dvec2 size = glm::max(glm::ceil((start + extent) / block - slack) * block - corner, block);
  CheckSize(drawing, size, largestCanvasSide);
  // The viewBox grows to whole pixels, since librsvg blurs layers in a viewport that lies between them.
  const glm::dvec4 grown = glm::dvec4{corner, size} / grid.pixelsPerUnit;
  // The view still points into the text, which has not changed since, so the difference of the
  // pointers is the place to replace. The view must not be used after this.
  text.replace(viewBox.data() - text.data(), viewBox.size(),
               fmt::format("{} {} {} {}", grown[0], grown[1], grown[2], grown[3]));
  // The area of the viewBox as first written, in pixels of the canvas, so that shapes beyond its
  // edge do not show up in the part that was added.
  const RsvgRectangle clip{start.x - corner.x, start.y - corner.y, extent.x, extent.y};
  Cutout cutout{.bitmap = Paint(drawing, Parse(drawing, text), size, clip),
                .corner = corner,
                .frame = {box.x, box.y, box.width, box.height}};
  if (!drawing.slice) Trim(cutout, grid.Block());
  CheckSize(drawing, cutout.bitmap.Size(), largestTextureSide);
  return cutout;
}

}  // namespace zib::bake
