// The album's page with its slots and its bonus, and the holder of the sticker that waits to be stuck.
#pragma once

#include "album/stickers/AlbumManager.h"

namespace zib {

// Builds into `book`, and fills in the album's widgets but for its screen. Answers the tray at its foot.
Object& BuildAlbumPage(Object& book, Hub& hub, AlbumManager& album, const MissionsManager& missions);

}  // namespace zib
