/*
 * Librsvg draws the SVG afresh for each size onto a cairo image, so no icon is a shrunken copy of
 * a larger one, and the PNG is collected in memory. The drawing is read once and its text shared
 * by all sizes. Each size is an entry of its own in the Oven, and Bake is called when all have
 * been added.
 */
#include "bake/pictures/DesktopIcon.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/Files.h"
#include "bake/Fingerprint.h"
#include "bake/Oven.h"
#include "engine/core/FatalError.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;

// Raise it with any change here that changes the icons.
constexpr int formatVersion = 1;

template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Cairo may deliver one PNG in several pieces, so this must append and not assign.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string DrawPng(const fs::path& origin, const std::string& svg, int size) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  // Either failure, in parsing or in rendering, has set `error`. No owner frees it, so its message
  // is copied first, then it is freed before the throw.
  if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
    const std::string reason = error->message;
    g_error_free(error);
    throw FatalError(fmt::format("{}: {}", origin.string(), reason.substr(0, reason.find('\n'))));
  }
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), Append, &png);
  return png;
}

}  // namespace

std::vector<std::string> BakeDesktopIcon(const fs::path& drawing, const fs::path& output) {
  const auto svg = std::make_shared<const std::string>(ReadFile(drawing));
  Oven oven(output);
  for (const int size : desktopIconSizes) {
    const auto png = std::make_shared<std::string>();
    // The step fills the string that `finish` copies, so both share one pointer. For size 48,
    // "lamp.svg" becomes "hicolor/48x48/apps/lamp".
    oven.Add({.name = fmt::format("hicolor/{0}x{0}/apps/{1}", size, drawing.stem().string()),
              .endings = {".png"},
              .fingerprint = Fingerprint().Add(formatVersion, size, *svg).Text(),
              .steps = {[=] { *png = DrawPng(drawing, *svg, size); }},
              .finish = [png] { return std::vector{*png}; }});
  }
  return oven.Bake();
}

}  // namespace zib::bake
