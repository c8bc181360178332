/*
 * Builds the shop dialog, its button on the room screen and a grid of tiles. A tile closes the
 * dialog and then runs its own action, such as opening the dressing room with a catalogue chosen.
 * Badges are registered with the notifications manager, which is refreshed each time the shop
 * opens.
 */
#include "home/screens/ShopMenu.h"

#include "pet/RoomNavigator.h"
#include "pet/food/Market.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

constexpr Vec2 menuSize{640, 900};
constexpr Vec2 tileSize{264, 264};
constexpr Vec2 tilePitch{292, 288};
constexpr Vec2 firstTile{-146, 236};
constexpr Vec2 wideSize{556, 196};
constexpr float popStagger = 0.05f;

void AddShopButton(Wardrobe& wardrobe, ShopMenu& shop) {
  Button& button = AddButton(*wardrobe.pet.hub.screen.roomButtons, {.name = "room.shop",
                                                                    .at = {-286, 456},
                                                                    .size = Vec2{112},
                                                                    .icon = "Atlas/Home/shop",
                                                                    .anchor = Anchor::Top,
                                                                    .onClick = [&shop] { shop.Open(); }});
  wardrobe.notifs->Add(Badge::Shop,
                       AddBadge(button.Face(), {.name = "room.shop.badge", .at = {46, 48}, .box = {50, 44}}));
}

}  // namespace

Object& ShopMenu::AddTile(const ShopTileDef& def) {
  const std::string name = "shop." + def.name;
  // The count so far is the tile's place in the two-column grid, so the order of AddTile calls is
  // the layout.
  const int place = static_cast<int>(tiles.size());
  const Vec2 size = def.isWide ? wideSize : tileSize;
  // Place 3 is the second column of the second row: -146 + 292 = 146 and 236 - 288 = -52. A wide
  // tile in the left column moves 146 right and 34 up, which centres it and keeps its top edge
  // level with the row; it still counts as one place.
  const Vec2 at =
      firstTile + Vec2{place % 2, -(place / 2)} * tilePitch + (size - tileSize) * Vec2{0.5f, -0.5f};
  // `def` is captured by copy, since the click comes long after the argument is gone.
  Button& tile = AddButton(dialog.Panel(),
                           {.name = name, .at = at, .size = size, .tone = def.tone, .onClick = [this, def] {
                              dialog.Close();
                              def.open();
                            }});
  Object& face = tile.Face();
  const Vec2 pictureAt = def.isWide ? Vec2{-130, 8} : Vec2{0, 34};
  const Vec2 textAt = def.isWide ? Vec2{116, 4} : Vec2{0, -82};
  Object& picture = AddImage(face, {.picture = "Atlas/Shop/Tiles/" + def.name, .at = pictureAt}).GetObject();
  AddLabel(face, {name + ".text",
                  Localized(face, "Shop " + def.name),
                  textAt,
                  {228, 64},
                  TextOn(def.tone, def.isWide ? 50 : 38)});
  // Sits 20 units in from the top right corner. The caller gets this parent, not the badge, and so
  // can switch it apart from the badge's own state.
  Object& corner = face.AddChild({.at = size / 2.f - 20.f});
  notifs.Add(def.badge, AddBadge(corner, {.name = name + ".badge", .box = {58, 52}}));
  tiles.emplace_back(picture);
  return corner;
}

void ShopMenu::Open() {
  notifs.InitShopNotifs();
  dialog.Open();
  float delay = 0;
  // The delay grows before it is used, so the four tiles pop in after 0.05, 0.1, 0.15 and 0.2.
  for (const Handle<Object>& picture : tiles) PopIn(*picture, delay += popStagger);
}

ShopMenu& BuildShop(Wardrobe& wardrobe, RoomSets& sets) {
  Pet& pet = wardrobe.pet;
  Custom& custom = *wardrobe.custom;
  DressingRoom& dressing = *wardrobe.dressing;
  Object& menus = *pet.hub.screen.menus;
  Dialog& dialog = AddDialog(menus, {.name = "shop", .title = Localized(menus, "Shop"), .size = menuSize});
  ShopMenu& shop = dialog.GetObject().Add<ShopMenu>(dialog, *wardrobe.notifs);
  AddShopButton(wardrobe, shop);

  shop.AddTile({"dressing", Tone::Selected, Badge::Dressing, [&dressing, &custom] {
                  dressing.DressingOpen();
                  custom.Open(dressing[Category::Outfits]);
                }});
  shop.AddTile({"makeUp", Tone::Warning, Badge::MakeUp, [&dressing, &custom] {
                  dressing.MakeUpOpen();
                  custom.Open(dressing[Category::Paintings]);
                }});
  shop.AddTile({"market", Tone::Go, Badge::Market, [&pet] { pet.market->Open(); }});
  Object& skyBadge = shop.AddTile({"deco", Tone::Second, Badge::DecoLiving, [&pet, &sets, &custom] {
                                     sets.DecoOpen();
                                     // DecoOpen leaves no element chosen, so the rearmost one of
                                     // the current room is opened after it.
                                     custom.Open(*sets.Elements(pet.rooms->Current()).front());
                                   }});
  // The tile serves whichever room is current, but its badge corner is on only in the living room.
  pet.rooms->roomEntered.Connect(shop, [&skyBadge](Room room) { skyBadge.SetActive(room == Room::Living); });
  // A level-up opens its page whatever the player is looking at.
  pet.rooms->pageOpened.Connect(shop, [&dialog] { dialog.Close(); });
  return shop;
}

}  // namespace zib
