// The sticker that waits to be stuck: a finger on it turns the album to its page, and carries it there.
#pragma once

#include "album/stickers/AlbumManager.h"
#include "engine/ui/Draggable.h"

namespace zib {

class DragStickers : public Draggable {
 public:
  DragStickers(Vec2 size, AlbumManager& album, Sticker sticker) : Draggable(size), sticker(sticker) {
    pressed.Connect([&album, sticker](bool isDown) {
      if (isDown && album.Page() != sticker.album) album.TurnTo(sticker.album);
    });
  }

  const Sticker sticker;
};

}  // namespace zib
