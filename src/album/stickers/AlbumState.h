// What the sticker album remembers for the whole run.
#pragma once

namespace zib {

struct AlbumState {
  // The stickers stuck since experience was last paid.
  int isLevelUp = 0;
};

}  // namespace zib
