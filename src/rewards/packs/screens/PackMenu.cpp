/*
 * Builds a dialog with one button row per pack read from the data, and a PackShop component on it
 * that sells them. Each row is both a button that calls Purchase with its index and an entry in
 * the shop's offers. The builder leaves `bought` unconnected, so its caller has to deliver the
 * goods, as the coin menu does by adding coins.
 */
#include "rewards/packs/screens/PackMenu.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

constexpr Vec2 rowSize{560, 132};
constexpr float rowPitch = 150;
constexpr Vec2 menuMargin{60, 96};
constexpr Vec2 priceSize{176, 92};
constexpr Vec2 priceAt{174, 2};

Object& AddPrice(Object& row, Tone tone, int price) {
  Object& plate = AddButtonPlate(row, priceSize, tone, priceAt).GetObject();
  AddImage(plate, {.picture = KitPicture("diamond"), .at = {-42, 3}, .size = Vec2{56}});
  AddLabel(plate, {.at = {30, 4}, .box = {84, 60}, .style = TextOn(tone, 42)}).SetNumber(price);
  return plate;
}

PackOffer FillRow(Button& row, const std::string& picture, const Data& pack) {
  pack.AllowOnly({"amount", "price"});
  const std::string& name = row.GetObject().name;
  Object& face = row.Face();
  PackOffer offer{.amount = pack["amount"].Int(1), .price = pack["price"].Int(1)};
  AddPill(face, {0, 0}, rowSize, palette::hollow);
  offer.picture = AddImage(face, {.picture = picture, .at = {-186, 4}}).GetObject();
  AddLabel(face, {.name = name + ".amount", .at = {-12, 0}, .box = {170, 70}, .style = {.size = 54}})
      .SetNumber(offer.amount);
  AddPrice(face, Tone::Go, offer.price);
  // Has the same place and size as the green plate and the same price, so switching it on or off
  // changes the look without touching the other.
  offer.notEnough = AddPrice(face, Tone::Plain, offer.price);
  offer.notEnough->name = name + ".notEnough";
  AddImage(*offer.notEnough, {.picture = "Atlas/Home/notEnough", .at = priceSize / 2.f - 10.f});
  return offer;
}

}  // namespace

PackShop& BuildPackMenu(Pet& pet, const std::string& name) {
  Object& panels = *pet.hub.screen.panels;
  const std::vector<Data> packs = panels.GetScene().GetEngine().resources.Read("data/packs")[name].Items();
  const Vec2 size = Vec2{rowSize.x, rowPitch * static_cast<float>(packs.size())} + menuMargin;
  Dialog& menu = AddDialog(panels, {.name = name, .title = Localized(panels, "Packs " + name), .size = size});
  PackShop& shop = menu.GetObject().Add<PackShop>(pet.hub, menu);
  for (int k = 0; k < std::ssize(packs); ++k) {
    // For four packs the height is 4 * 150 + 96 = 696, so the rows' centres run from 348 - 135 =
    // 213 down to 348 - 585 = -237.
    Button& row = AddButton(menu.Panel(), {.name = fmt::format("{}.pack{}", name, k + 1),
                                           .at = {0, size.y / 2 - rowPitch * (static_cast<float>(k) + 0.9f)},
                                           .size = rowSize,
                                           .tone = {},
                                           .onClick = [&shop, k] { shop.Purchase(k); }});
    // Must add one offer per row, in row order, since the row's click passes `k` as the index into
    // this list.
    shop.offers.push_back(FillRow(row, fmt::format("Atlas/Packs/{}{}", name, k + 1), packs[k]));
  }
  // A level-up opens its page whatever the player is looking at.
  pet.rooms->pageOpened.Connect(shop, [&shop] { shop.Close(); });
  return shop;
}

void BuildCoinPacks(Pet& pet) {
  Loader& loader = pet.hub.loader;
  PackShop& shop = BuildPackMenu(pet, "coins");
  shop.bought.Connect([&loader](int coins) {
    loader.CoinsImmediate({.add = coins});
    loader.LoadParticle();
  });

  Object& balance = *loader.widgets.coinDisplay.front()->GetObject().Parent();
  // The button takes the balance's old position, which drops to 0 because the balance becomes a
  // child of the button's face below. Kept, the offset would apply twice.
  Button& button = AddButton(*balance.Parent(), {.name = "top.coinPacks",
                                                 .at = std::exchange(balance.position, Vec2{0}),
                                                 .size = {188, Button::leastSize},
                                                 .tone = {},
                                                 .onClick = [&shop] { shop.Open(); }});
  balance.SetParent(button.Face());
  AddImage(balance, {.picture = "Atlas/Home/more", .at = {-48, -20}});
}

}  // namespace zib
