/*
 * Takes the pending draws one at a time: GiveSticker saves the result, raises `drawn` and starts a
 * timer, and StickersGiven then either draws again or raises `finished`. A purchase adds to the
 * saved count and enters the same loop.
 */
#include "album/stickers/StickerDraw.h"

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr float shownFor = 2;
constexpr int pityOneIn = 2;
constexpr std::array raritySounds{&Sound::Reward, &Sound::Gift, &Sound::IAPPurchase, &Sound::Bonus};

}  // namespace

void StickerDraw::GiveSticker() {
  // While the timer runs, a further call ends here, so packs bought meanwhile only raise the count
  // and are drawn in their turn.
  if (IsPending("StickersGiven") || album.NewStickerCount() <= 0) return;
  const Sticker sticker = album.albums.Draw(GetEngine().random, PityPick());
  // Read before the state changes, since the rarity further down depends on it too.
  const bool isNew = album.StateOf(sticker) == StickerState::NotWon;
  isNew ? album.SetState(sticker, StickerState::Waiting) : prefs.Add(sticker.CopiesKey(), 1);
  prefs.Add("Stickers_Won", -1);

  const int rarity = isNew ? album.albums.Rank(sticker) : duplicate;
  Rarity(rarity);
  drawn.Raise(sticker, rarity);
  After("StickersGiven", shownFor, [this] { StickersGiven(); });
}

void StickerDraw::PurchaseStickers(int count) {
  prefs.Add("Stickers_Won", count);
  GiveSticker();
}

std::optional<Sticker> StickerDraw::PityPick() {
  // Only a draw that follows a duplicate can be steered, and then by chance; an empty answer names
  // no sticker to Draw.
  if (!isLastIsDuplicate || GetEngine().random.Int(0, pityOneIn) != 0) return {};
  for (const Sticker sticker : album.albums.stickers) {
    if (prefs.Int(sticker.CopiesKey()) == 0) return sticker;
  }
  return {};
}

void StickerDraw::Rarity(int rarity) {
  (hub.sound.*raritySounds.at(rarity))();
  isLastIsDuplicate = rarity == duplicate;
  if (isLastIsDuplicate) hub.loader.CoinsImmediate({.add = album.albums.duplicateCoins});
}

void StickerDraw::StickersGiven() {
  hub.particle.Play();
  album.NewStickerCount() > 0 ? GiveSticker() : finished.Raise();
  GetEngine().resources.UnloadUnused();
}

}  // namespace zib
