#include "album/stickers/screens/AlbumParts.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {

std::string AlbumPicture(std::string_view name) { return fmt::format("Atlas/Album/{}", name); }

Object& AddSticker(Object& parent, Sticker sticker, Vec2 at, float scale) {
  constexpr Vec2 canvas{192};
  return AddImage(parent, {.picture = sticker.Picture(), .at = at, .size = canvas * scale}).GetObject();
}

void AddNumber(Object& parent, Sticker sticker, Vec2 at, Tone tone) {
  AddBadge(parent, {.text = std::to_string(sticker.number), .at = at, .box = {52, 48}}, tone);
}

std::string Caption(const Object& anyObject, Sticker sticker) { return Localized(anyObject, sticker.Name()); }

void AddEffect(Object& parent, std::string_view effect) {
  parent.GetScene().Instantiate(fmt::format("Particles/Particle - {}", effect), parent);
}

}  // namespace zib
