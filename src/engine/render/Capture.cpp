#include "engine/render/Capture.h"

namespace zib {
namespace {

struct OwnedPicture {
  explicit OwnedPicture(glm::ivec2 size) : texture(size) {}

  Texture texture;
  Picture picture;
};

}  // namespace

Capture MakeCapture(glm::ivec2 size, std::vector<std::uint8_t> pixels, const Rect& bounds) {
  // Whatever the blending left in the alpha channel, a photo is opaque.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  auto owned = std::make_shared<OwnedPicture>(size);
  owned->texture.Write(pixels.data(), {0, 0}, size);
  owned->picture = {.texture = &owned->texture, .bounds = bounds, .frame = bounds};
  return {size, std::move(pixels), std::shared_ptr<const Picture>(owned, &owned->picture)};
}

}  // namespace zib
