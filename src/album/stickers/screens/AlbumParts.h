// What the album's page, its draw and its exchange have in common.
#pragma once

#include "album/stickers/AlbumManager.h"

namespace zib {

std::string AlbumPicture(std::string_view name);
Object& AddSticker(Object& parent, Sticker sticker, Vec2 at, float scale);
// A disc with the sticker's number, the same on the sticker and on its slot.
void AddNumber(Object& parent, Sticker sticker, Vec2 at, Tone tone);
// What the sticker shows, such as "Monkey".
std::string Caption(const Object& anyObject, Sticker sticker);
// A particle effect that plays once, and goes with `parent`.
void AddEffect(Object& parent, std::string_view effect);

}  // namespace zib
