// Adds the sticker album to the home scene. Its screen is built when it is first opened.
#pragma once

#include "album/stickers/AlbumManager.h"

namespace zib {

// The level panel's entry is connected; the other ways in call `AlbumOpen`.
AlbumManager& BuildAlbum(Pet& pet, AlbumState& state, MissionsManager& missions, PanelQueue& panels);

}  // namespace zib
