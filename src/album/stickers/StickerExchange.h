// Sells five stickers for coins, and draws five others whenever its countdown runs out.
#pragma once

#include "album/stickers/AlbumManager.h"
#include "shell/Countdown.h"

namespace zib {

class StickerExchange : public Component {
 public:
  static constexpr int slotCount = 5;
  using Slots = std::array<std::optional<Sticker>, slotCount>;

  StickerExchange(Hub& hub, AlbumManager& album, const Data& tuning);

  // Restores the saved offer or draws the first, and shows one of its stickers.
  void InitChangeStickers();
  void NextChangeStickers() { Browse(1); }
  void PreviousChangeStickers() { Browse(slotCount - 1); }
  // Buys the sticker shown; false when the coins are short.
  [[nodiscard]] bool ChangeStickers();

  const Slots& Offers() const { return randomChangeStickers; }
  int ShownSlot() const { return changeStickerOrder; }
  // None when all are sold.
  std::optional<Sticker> Shown() const { return randomChangeStickers[changeStickerOrder]; }
  std::string TimeLeft() const { return timer.Text(); }

  const int price;

  Signal<> browsed;
  Signal<> ticked;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void StickerTimer();
  void Restore();
  void Renew();
  void Browse(int step);

  Hub& hub;
  Preferences& prefs;
  AlbumManager& album;
  int renewal;
  int longestWait;
  Countdown timer;
  Slots randomChangeStickers;
  int changeStickerOrder = slotCount - 1;
};

}  // namespace zib
