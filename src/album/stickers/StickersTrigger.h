// A slot of an album's page, which takes its own sticker and no other.
#pragma once

#include "album/stickers/DragStickers.h"

namespace zib {

class StickersTrigger : public TouchArea {
 public:
  StickersTrigger(Vec2 size, AlbumManager& album, Sticker sticker)
      : TouchArea({.size = size}), album(album), sticker(sticker) {}

  Signal<> filled;
  Signal<> refused;

 private:
  void OnCreate() override {
    dropped.Connect([this](Object& object) { Take(object); });
  }

  void Take(Object& object) {
    const DragStickers* carried = object.Get<DragStickers>();
    if (!carried || carried->sticker != sticker) return refused.Raise();
    object.Destroy();
    album.Stick(sticker);
    filled.Raise();
  }

  AlbumManager& album;
  Sticker sticker;
};

}  // namespace zib
