/*
 * Builds the dialog once and lets signals keep it current. The arrows and the buy button call the
 * exchange, and the picture changes when the exchange signals `browsed`: its handler empties the
 * offer, draws it again from the exchange's state and repaints the price. The offer and the
 * sold-out picture take turns, while the timer follows `ticked` apart from both. The handlers hold
 * references to the hub, the album and the exchange, so these must outlast the dialog.
 */
#include "album/stickers/screens/ExchangePanel.h"

#include "album/stickers/screens/AlbumParts.h"
#include "engine/Engine.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

// Shared by the sticker, the truck, the sunburst, the explosion and the height of the arrows,
// which keeps them aligned if it moves.
constexpr Vec2 stickerAt{0, 170};
constexpr Vec2 buySize{320, 108};
constexpr float slotPitch = 108;

// ChangeStickers decides whether the purchase goes through; its answer picks the sound, and then
// the wobble or the explosion.
void Buy(Hub& hub, StickerExchange& exchange, Object& effects) {
  const bool isBought = exchange.ChangeStickers();
  exchange.GetEngine().audio.Play(isBought ? "Ui/buy" : "Ui/deny");
  if (!isBought) return Wobble(*hub.loader.widgets.coinDisplay.front()->GetObject().Parent());
  // The last explosion goes first, so that purchases in quick succession do not pile up effects.
  effects.DestroyChildren();
  AddEffect(effects, "Explosion");
}

// The price on a green plate, or on a plain one with a mark while the coins are short.
void ShowPrice(Object& face, int price, bool isShort) {
  const Tone tone = isShort ? Tone::Plain : Tone::Go;
  // The plate is rebuilt along with the text, since the tone colours both.
  face.DestroyChildren();
  AddButtonPlate(face, buySize, tone);
  AddImage(face, {.picture = KitPicture("coin"), .at = {-58, 5}, .size = Vec2{70}});
  AddLabel(face, {"exchange.price", std::to_string(price), {42, 5}, {120, 70}, TextOn(tone, 54)});
  // Half of 320 by 108, less 12 each way, puts the mark at (148, 42), just inside the top right
  // corner.
  if (isShort)
    AddImage(face,
             {.name = "exchange.noCoins", .picture = "Atlas/Home/notEnough", .at = buySize / 2.f - 12.f});
}

void AddSlots(Object& offer, const StickerExchange& exchange) {
  for (int k = 0; k < StickerExchange::slotCount; ++k) {
    // Centres the row on x = 0: three slots would stand at -108, 0 and 108, four at -162, -54, 54
    // and 162.
    const Vec2 at{slotPitch * (static_cast<float>(k) - (StickerExchange::slotCount - 1) / 2.f), -104};
    AddPill(offer, at, Vec2{98}, k == exchange.ShownSlot() ? palette::Main(Tone::Selected) : palette::hollow);
    // A slot without a sticker keeps its empty pill, so the row does not shift.
    if (const std::optional<Sticker> sticker = exchange.Offers()[k]) AddSticker(offer, *sticker, at, 0.46f);
  }
}

void ShowOffer(Object& offer, const AlbumManager& album, const StickerExchange& exchange,
               const Sticker& sticker) {
  PopIn(AddSticker(offer, sticker, stickerAt, 1.6f));
  AddLabel(offer, {"exchange.name", Caption(offer, sticker), {0, -10}, {480, 52}, {.size = 38}});
  const Vec2 markAt = stickerAt + Vec2{160, 120};
  if (album.StateOf(sticker) == StickerState::NotWon)
    AddBadge(offer, {"exchange.new", Localized(offer, "New item"), markAt, {120, 50}});
  else
    AddImage(offer, {.name = "exchange.owned", .picture = "Atlas/Missions/done", .at = markAt});
  AddSlots(offer, exchange);
}

Object& AddNoChange(Object& panel) {
  // One parent for both parts, so that the caller shows or hides them together.
  Object& noChange = panel.AddChild();
  Beckon(AddImage(noChange, {.picture = AlbumPicture("truck"), .at = stickerAt}).GetObject());
  AddLabel(noChange,
           {"exchange.soldOut", Localized(panel, "Stickers sold out"), {0, -130}, {500, 160}, {.size = 46}});
  return noChange;
}

void AddTimer(Object& panel, StickerExchange& exchange) {
  Label& timer = AddPriceTag(panel, {.name = "exchange.timer",
                                     .icon = AlbumPicture("hourglass"),
                                     .at = {0, -354},
                                     .size = {250, 56},
                                     .color = palette::hollow});
  const auto show = [&timer, &exchange] { timer.SetText(exchange.TimeLeft()); };
  exchange.ticked.Connect(timer, show);
  // Fills the label at once, without waiting for the first tick.
  show();
}

}  // namespace

Dialog& BuildExchangePanel(Object& screen, Hub& hub, AlbumManager& album, StickerExchange& exchange) {
  Dialog& dialog = AddDialog(
      screen, {.name = "exchange", .title = Localized(screen, "Stickers exchange"), .size = {640, 830}});
  Object& panel = dialog.Panel();
  AddSunburst(panel, stickerAt, 380);
  Object& noChange = AddNoChange(panel);
  Object& menu = panel.AddChild();
  Object& offer = menu.AddChild();
  Object& effects = panel.AddChild({.at = stickerAt});
  AddArrowButton(menu, Pointing::Left, {.name = "exchange.previous", .at = {-244, stickerAt.y}})
      .clicked.Connect([&exchange] { exchange.PreviousChangeStickers(); });
  AddArrowButton(menu, Pointing::Right, {.name = "exchange.next", .at = {244, stickerAt.y}})
      .clicked.Connect([&exchange] { exchange.NextChangeStickers(); });
  Button& buy = AddButton(menu, {.name = "exchange.buy", .at = {0, -240}, .size = buySize, .tone = {}});
  buy.clicked.Connect([&hub, &exchange, &effects] { Buy(hub, exchange, effects); });
  AddTimer(panel, exchange);

  // Building draws neither offer nor price; the first `browsed` does.
  exchange.browsed.Connect(dialog, [&menu, &noChange, &offer, &buy, &hub, &album, &exchange] {
    offer.DestroyChildren();
    menu.SetActive(exchange.Shown().has_value());
    noChange.SetActive(!exchange.Shown());
    if (const std::optional<Sticker> shown = exchange.Shown()) ShowOffer(offer, album, exchange, *shown);
    // Coins equal to the price are enough: at a price of 50, 49 coins are short and 50 are not.
    ShowPrice(buy.Face(), exchange.price, hub.loader.Coins() < exchange.price);
  });
  dialog.closed.Connect([&album] { album.CheckNewStickers(); });
  album.left.Connect(dialog, [&dialog] { dialog.GetObject().Hide(); });
  return dialog;
}

}  // namespace zib
