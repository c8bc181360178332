// What the album's page, its draw and its exchange have in common.
#pragma once

#include "album/stickers/AlbumManager.h"

namespace zib {

// The size that a sticker, and its silhouette, are drawn at.
inline constexpr Vec2 stickerCanvas{192};

std::string AlbumPicture(std::string_view name);
Object& AddSticker(Object& parent, Sticker sticker, Vec2 at, float scale);
// The mark of an album, on its page's title and on the stickers that belong there.
std::string Emblem(int album);
// A disc with the sticker's number, the same on the sticker and on its slot.
void AddNumber(Object& parent, Sticker sticker, Vec2 at, Tone tone);
// The number on a tab with its album's mark, which tells the page from afar.
void AddPageTab(Object& parent, Sticker sticker, Vec2 at);
// What the sticker shows, such as "Monkey".
std::string Caption(const Object& anyObject, Sticker sticker);
// A particle effect that plays once, and goes with `parent`.
void AddEffect(Object& parent, std::string_view effect);

}  // namespace zib
