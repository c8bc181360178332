#include "album/stickers/StickerExchange.h"

#include "engine/Engine.h"

namespace zib {

StickerExchange::StickerExchange(Hub& hub, AlbumManager& album, const Data& tuning)
    : price(tuning["price"].Int(0)),
      hub(hub),
      prefs(hub.shell.prefs),
      album(album),
      renewal(tuning["renewal"].Int(1)),
      longestWait(tuning["longestWait"].Int(renewal)),
      timer(hub.shell, "Stickers_Timer") {}

void StickerExchange::OnCreate() {
  // Leaving for a game or a visit stops the countdown as going to the background does.
  hub.loader.gameLoading.Connect(*this, [this] { OnPause(true); });
}

void StickerExchange::OnStart() {
  timer.Resume(longestWait);
  Every("StickerTimer", 0, 1, [this] { StickerTimer(); });
}

// Scene time stands still in the background, so the time away is taken off on the way back, as at a launch.
void StickerExchange::OnPause(bool paused) {
  if (!IsStarted()) return;
  paused ? timer.Save() : OnStart();
}

void StickerExchange::StickerTimer() {
  if (timer.IsOver()) {
    timer.Set(renewal);
    Renew();
    NextChangeStickers();
  } else {
    timer.Tick();
    ticked.Raise();
  }
}

void StickerExchange::InitChangeStickers() {
  prefs.Int("StickersChanged_IsInit") == 1 ? Restore() : Renew();
  NextChangeStickers();
}

void StickerExchange::Restore() {
  Slots& slots = randomChangeStickers;
  for (const Sticker sticker : album.albums.stickers) {
    if (prefs.Int(sticker.OfferKey()) != 1 || std::ranges::count(slots, sticker) > 0) continue;
    auto* const empty = std::ranges::find_if(slots, [](const auto& slot) { return !slot; });
    if (empty != slots.end()) *empty = sticker;
  }
}

// The old offer is looked for in the save, since the slots are empty until the exchange is opened.
void StickerExchange::Renew() {
  for (const Sticker sticker : album.albums.stickers) {
    if (prefs.Int(sticker.OfferKey()) != 0) prefs.SetInt(sticker.OfferKey(), 0);
  }
  for (std::optional<Sticker>& slot : randomChangeStickers) {
    slot = album.albums.Pick(GetEngine().random);
    prefs.SetInt(slot->OfferKey(), 1);
  }
  prefs.SetInt("StickersChanged_IsInit", 1);
}

void StickerExchange::Browse(int step) {
  for (int tried = 0; tried < slotCount; ++tried) {
    changeStickerOrder = (changeStickerOrder + step) % slotCount;
    if (Shown()) break;
  }
  browsed.Raise();
}

bool StickerExchange::ChangeStickers() {
  const std::optional<Sticker> sticker = Shown();
  if (!sticker || !hub.loader.SpendCoins(price)) return false;
  prefs.Add(sticker->CopiesKey(), 1);
  if (album.StateOf(*sticker) == StickerState::NotWon) album.SetState(*sticker, StickerState::Waiting);
  prefs.SetInt(sticker->OfferKey(), 0);
  prefs.Flush();
  randomChangeStickers[changeStickerOrder].reset();
  NextChangeStickers();
  return true;
}

}  // namespace zib
