// Turns the pending draws into stickers, one after the other.
#pragma once

#include "album/stickers/AlbumManager.h"

namespace zib {

class StickerDraw : public Component {
 public:
  // The rarity of a new sticker is its rank.
  static constexpr int duplicate = 0;

  StickerDraw(Hub& hub, AlbumManager& album) : hub(hub), prefs(hub.shell.prefs), album(album) {}

  // Draws until none is pending; does nothing while it is at it already.
  void GiveSticker();
  // The draws that are left stay pending.
  void StopGiveSticker() { CancelAll(); }
  void PurchaseStickers(int count);

  // With its rarity. It is saved by then.
  Signal<Sticker, int> drawn;
  Signal<> finished;

 private:
  std::optional<Sticker> PityPick();
  void Rarity(int rarity);
  void StickersGiven();

  Hub& hub;
  Preferences& prefs;
  AlbumManager& album;
  bool isLastIsDuplicate = false;
};

}  // namespace zib
