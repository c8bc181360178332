// The panel in which the exchange shows its stickers, their price and its countdown.
#pragma once

#include "album/stickers/StickerExchange.h"

namespace zib {

Dialog& BuildExchangePanel(Object& screen, Hub& hub, AlbumManager& album, StickerExchange& exchange);

}  // namespace zib
