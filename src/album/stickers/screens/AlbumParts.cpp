/*
 * Composes the album's resource names from short ones, and adds its small pieces to a given
 * parent, mostly by way of the image, badge and pill functions; it keeps no state.
 */
#include "album/stickers/screens/AlbumParts.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {

std::string AlbumPicture(std::string_view name) { return fmt::format("Atlas/Album/{}", name); }

Object& AddSticker(Object& parent, Sticker sticker, Vec2 at, float scale) {
  return AddImage(parent, {.picture = sticker.Picture(), .at = at, .size = stickerCanvas * scale})
      .GetObject();
}

std::string Emblem(int album) { return AlbumPicture(fmt::format("emblem{}", album)); }

void AddNumber(Object& parent, Sticker sticker, Vec2 at, Tone tone) {
  AddBadge(parent, {.text = std::to_string(sticker.number), .at = at, .box = {52, 48}}, tone);
}

void AddPageTab(Object& parent, Sticker sticker, Vec2 at) {
  constexpr Vec2 box{104, 56};
  constexpr float rim = 7;
  constexpr float side = 52;
  // The white pill is 7 larger each way than the coloured one in its middle, which leaves a rim of
  // 3.5 all round.
  Object& tab = AddPill(parent, at, box + rim, palette::white).GetObject();
  AddPill(tab, {0, 0}, box, palette::Main(Tone::Go));
  // The mark is centred at (52 - 104) / 2 + 4 = -22 and reaches from -48 to 4; the number's box,
  // 42 wide around 26, reaches from 5 to 47, so the two do not overlap.
  AddImage(tab, {.name = "icon",
                 .picture = Emblem(sticker.album),
                 .at = {(side - box.x) / 2 + 4, 0},
                 .size = Vec2{side}});
  AddLabel(tab, {.text = std::to_string(sticker.number),
                 .at = {side / 2, 0},
                 .box = {box.x - side - 10, box.y - 10},
                 .style = TextOn(Tone::Go, box.y * 0.62f)});
}

std::string Caption(const Object& anyObject, Sticker sticker) { return Localized(anyObject, sticker.Name()); }

void AddEffect(Object& parent, std::string_view effect) {
  parent.GetScene().Instantiate(fmt::format("Particles/Particle - {}", effect), parent);
}

}  // namespace zib
