// The stage on which a pack is torn open and its stickers come out one by one.
#pragma once

#include "album/stickers/StickerDraw.h"

namespace zib {

// It takes the place of `book` while draws are offered or made.
void BuildDrawPanel(Object& screen, Object& book, AlbumManager& album, StickerDraw& draw);

}  // namespace zib
