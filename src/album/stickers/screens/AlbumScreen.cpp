/*
 * Sets the album up in two stages. BuildAlbum adds the manager and the exchange to the scene at
 * once and connects screenWanted; the first AlbumOpen raises that, and BuildScreen then makes the
 * book, the draw panel, the pack shop and the exchange panel. The draws run in a component of the
 * screen, but the exchange's countdown runs in one of the `rules` object, so it does not depend on
 * the screen being built.
 */
#include "album/stickers/screens/AlbumScreen.h"

#include "album/stickers/screens/AlbumPage.h"
#include "album/stickers/screens/AlbumParts.h"
#include "album/stickers/screens/DrawPanel.h"
#include "album/stickers/screens/ExchangePanel.h"
#include "engine/Engine.h"
#include "engine/scene/WhenShown.h"
#include "pet/RoomNavigator.h"
#include "rewards/packs/screens/PackMenu.h"

namespace zib {
namespace {

// `name` serves twice: "packs" names the button "album.packs" and looks up the text "Stickers
// packs".
Button& AddTrayButton(Object& tray, const std::string& name, float x, Tone tone, std::string picture) {
  Button& button =
      AddButton(tray, {.name = "album." + name, .at = {x, -548}, .size = {204, 148}, .tone = tone});
  AddImage(button.Face(), {.picture = std::move(picture), .at = {0, 26}, .size = Vec2{104}});
  AddLabel(button.Face(), {.text = Localized(tray, "Stickers " + name),
                           .at = {0, -40},
                           .box = {180, 38},
                           .style = TextOn(tone, 30)});
  return button;
}

// While draws are pending, the button counts them and leads back to them.
void AddPacks(Object& book, Object& tray, Pet& pet, AlbumManager& album, StickerDraw& draw) {
  PackShop& shop = BuildPackMenu(pet, "stickers");
  // With the book, it makes way for the draws and is back after them.
  shop.GetObject().SetParent(book);
  shop.bought.Connect([&draw](int count) { draw.PurchaseStickers(count); });
  Button& button = AddTrayButton(tray, "packs", 238, Tone::Go, "Atlas/Packs/stickers2");
  // With draws pending, Init raises drawsOffered, which brings up the draw panel in place of the
  // shop.
  button.clicked.Connect([&shop, &album] { album.NewStickerCount() > 0 ? album.Init() : shop.Open(); });
  Label& count = AddBadge(button.Face(), {.name = "album.pending", .at = {84, 66}, .box = {58, 52}});
  // The draws are shown while the book is hidden, so the count is read afresh when the button is
  // shown again. At 0 the badge goes as a whole, not just its number.
  button.GetObject().Add<WhenShown>([&count, &album] {
    count.SetNumber(album.NewStickerCount());
    count.GetObject().Parent()->SetActive(album.NewStickerCount() > 0);
  });
}

void BuildScreen(Pet& pet, AlbumManager& album, const MissionsManager& missions, StickerExchange& exchange) {
  Object& screen = AddBlocker(*pet.hub.screen.pages, {.name = "album", .hidden = true});
  // AlbumOpen uses this handle as soon as the signal returns, and a screen that is set keeps it
  // from asking for another.
  album.widgets.screen = screen;
  StickerDraw& draw = screen.Add<StickerDraw>(pet.hub, album);
  Object& book = screen.AddChild();
  Object& tray = BuildAlbumPage(book, pet.hub, album, missions);
  AddBackButton(book, "album.back", [&pet] { pet.rooms->Back(); });
  BuildDrawPanel(screen, book, album, draw);
  AddPacks(book, tray, pet, album, draw);

  Dialog& panel = BuildExchangePanel(screen, pet.hub, album, exchange);
  AddTrayButton(tray, "exchange", -238, Tone::Second, AlbumPicture("exchange"))
      .clicked.Connect([&panel, &exchange] {
        panel.Open();
        exchange.InitChangeStickers();
      });
}

}  // namespace

AlbumManager& BuildAlbum(Pet& pet, AlbumState& state, MissionsManager& missions, PanelQueue& panels) {
  const Data data = panels.GetEngine().resources.Read("data/album");
  Object& rules = panels.GetScene().Root().AddChild({.name = "Album"});
  AlbumManager& album = rules.Add<AlbumManager>(pet, state, missions, panels, AlbumList(data));
  StickerExchange& exchange = rules.Add<StickerExchange>(pet.hub, album, data["exchange"]);
  album.screenWanted.Connect(
      [&pet, &album, &missions, &exchange] { BuildScreen(pet, album, missions, exchange); });
  pet.levelEntriesWanted.Connect(album, [&album](int /*level*/, std::vector<LevelEntry>& entries) {
    // The entries must already hold one named "stickers"; this gives it its action and adds none.
    std::ranges::find(entries, "stickers", &LevelEntry::name)->action = [&album] { album.AlbumOpen(); };
  });
  return album;
}

}  // namespace zib
