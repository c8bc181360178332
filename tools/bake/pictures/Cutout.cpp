#include "bake/pictures/Cutout.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <glm/common.hpp>
#include <memory>

namespace zib {
namespace {

template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Svg = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
  const std::string reason = error->message;
  g_error_free(error);
  drawing.Fail(reason.substr(0, reason.find('\n')));
}

Svg Parse(const Drawing& drawing, IconPackage& icons) {
  const std::string text = drawing.Compose(icons);
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!svg) Fail(drawing, error);
  return svg;
}

RsvgRectangle ViewBox(const Drawing& drawing, const Svg& svg) {
  gboolean found = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(svg.get(), nullptr, nullptr, nullptr, nullptr, &found, &box);
  if (!found || box.width <= 0 || box.height <= 0) drawing.Fail("needs a viewBox");
  return box;
}

Bitmap Paint(const Drawing& drawing, const Svg& svg, glm::ivec2 size, const RsvgRectangle& viewport) {
  Bitmap bitmap(size);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.At(0, 0).data(), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * sizeof(Bitmap::Pixel)));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_rectangle(cairo.get(), viewport.x, viewport.y, viewport.width, viewport.height);
  cairo_clip(cairo.get());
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
  first = glm::min(first, last);
  const glm::ivec2 low = glm::max((first / block - 1) * block, 0);
  const glm::ivec2 high = glm::min((last / block + 2) * block, size);
  cutout.bitmap = cutout.bitmap.Cut(low, high - low);
  cutout.corner += low;
}

}  // namespace

Cutout Cutout::Render(const Drawing& drawing, const PixelGrid& grid, IconPackage& icons) {
  // Keeps a rounding error from adding a whole block.
  constexpr double slack = 1e-3;
  const Svg svg = Parse(drawing, icons);
  const RsvgRectangle box = ViewBox(drawing, svg);
  const glm::dvec2 start = glm::dvec2{box.x, box.y} * grid.pixelsPerUnit;
  const glm::dvec2 extent = glm::dvec2{box.width, box.height} * grid.pixelsPerUnit;
  const double block = grid.Block();
  const glm::dvec2 corner = glm::floor(start / block + slack) * block;
  const glm::dvec2 size = glm::max(glm::ceil((start + extent) / block - slack) * block - corner, block);
  if (std::max(size.x, size.y) > largestTextureSide) {
    drawing.Fail(
        fmt::format("is {} by {} pixels, and may be {} each way", size.x, size.y, largestTextureSide));
  }
  const RsvgRectangle viewport{start.x - corner.x, start.y - corner.y, extent.x, extent.y};
  Cutout cutout{.bitmap = Paint(drawing, svg, size, viewport),
                .corner = corner,
                .frame = {box.x, box.y, box.width, box.height}};
  if (!drawing.slice) Trim(cutout, grid.Block());
  return cutout;
}

}  // namespace zib
