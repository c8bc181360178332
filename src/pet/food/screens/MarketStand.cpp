/*
 * Builds the market page and dresses its stand. BuildMarket makes the fixed parts once and hands
 * Market a function that refills the shelves for a given stall. Each offer is a buy button with a
 * marker over it for too small a balance, and the handles returned let Market switch markers and
 * stock badges. Clicks go to Market, and its received signal comes back to start the purchase
 * animation.
 */
#include "pet/food/screens/MarketStand.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "pet/RoomNavigator.h"
#include "pet/food/Market.h"

namespace zib {
namespace {

// Where the items stand: a column for each price of food, and a shelf for the potions that last.
constexpr float upperShelf = 40;
constexpr float lowerShelf = -282;
constexpr float column = 202;
// Places are used in item order, two to a column: items 1 and 2 stand left, 3 and 4 in the middle,
// 5 and 6 right, which matches the price pairs that ReadFoods makes. SetUpStall does not check the
// index, so a stall must not hold more items than its list has places.
constexpr Vec2 foodPlaces[] = {{-column, upperShelf}, {-column, lowerShelf}, {0, upperShelf},
                               {0, lowerShelf},       {column, upperShelf},  {column, lowerShelf}};
constexpr Vec2 potionPlaces[] = {
    {-column, upperShelf}, {0, upperShelf}, {column, upperShelf}, {-130, lowerShelf}, {130, lowerShelf}};

// Columns are 202 apart and shelves 322, so offers of this size leave gaps of 10 and 52 and their
// touch areas do not overlap.
constexpr Vec2 offerSize{192, 270};
// From the shelf to the middle of an offer, which the places below are measured from.
constexpr Vec2 offerLift{0, 46};
// The picture reaches from -44 to 112 in height and the price plate from -128 to -52, which leaves
// 8 between them.
constexpr Vec2 pictureAt{0, 34};
constexpr Vec2 pictureSize{156};
constexpr Vec2 priceAt{0, -90};
constexpr Vec2 priceSize{168, 76};

constexpr Vec2 basketAt{0, -508};
constexpr float popStagger = 0.035f;
constexpr float flightTime = 0.55f;
constexpr float flightArc = 150;

struct Stand {
  Handle<Image> awning;
  Handle<Image> cloth;
  Handle<Label> title;
  Handle<Object> shelves;
};

std::string Prop(std::string_view name) { return fmt::format("Atlas/Food/Food/{}", name); }

void AddPrice(Object& parent, const FoodItem& item, const std::string& name, Tone tone) {
  Object& plate = AddButtonPlate(parent, priceSize, tone, priceAt).GetObject();
  // A video has no amount to show, so the icon stands alone and no price label is made.
  if (item.payment == Payment::Video) {
    AddImage(plate, {.picture = KitPicture("video"), .at = {0, 7}, .size = Vec2{66}});
    return;
  }
  const std::string icon = KitPicture(item.payment == Payment::Coins ? "coin" : "diamond");
  AddImage(plate, {.picture = icon, .at = {-38, 4}, .size = Vec2{52}});
  AddLabel(plate, {name, std::to_string(item.price), {28, 4}, {76, 48}, TextOn(tone, 38)});
}

// It lies over the offer, and answers a touch by pointing at the balance that falls short.
Object& AddNotEnough(Pet& pet, Object& parent, const FoodItem& item, const std::string& name) {
  const LoaderWidgets& top = pet.hub.loader.widgets;
  // This needs at least one display for the currency. A video item gets a marker too, but
  // CanAfford accepts it, so Market keeps that marker hidden.
  Label& balance = *(item.payment == Payment::Diamonds ? top.diamondDisplay : top.coinDisplay).front();
  Button& marker = AddButton(parent, {.name = name, .size = offerSize, .tone = {}, .onClick = [&balance] {
                                        Wobble(*balance.GetObject().Parent());
                                      }});
  marker.sound = "Ui/deny";
  AddPrice(marker.Face(), item, name + ".price", Tone::Plain);
  AddImage(marker.Face(), {.picture = "Atlas/Home/notEnough", .at = priceAt + Vec2{72, 26}});
  return marker.GetObject();
}

Offer AddOffer(Pet& pet, Object& place, const FoodItem& item) {
  const std::string name = "market." + item.key;
  // This undoes the lift, so the dish stands on the shelf line itself: a place at -282 is lifted
  // to -236, and the dish goes back to -282.
  AddImage(place, {.picture = Prop(item.potion ? "glow" : "dish"), .at = -offerLift});
  // The item is held by reference, here and in the returned offer. It belongs to Market's own list
  // of stalls, which must not be resized or reordered while offers exist.
  Button& button = AddButton(place, {.name = name, .size = offerSize, .tone = {}, .onClick = [&pet, &item] {
                                       pet.market->Buy(item);
                                     }});
  Object& face = button.Face();
  Image& picture = AddImage(face, {.picture = item.Picture(), .at = pictureAt, .size = pictureSize});
  AddPrice(face, item, name + ".price", item.payment == Payment::Video ? Tone::Second : Tone::Go);
  if (item.potion) {
    AddLabel(place, {.name = name + ".caption",
                     .text = Localized(place, item.key),
                     .at = {0, 150},
                     .box = {170, 62},
                     .style = {.size = 24}});
  }
  // Stock text and marker visibility are left open here; Market sets both in InitMarkers right
  // after the stall is set up.
  return {.item = &item,
          .stock = AddBadge(face, {.name = name + ".stock", .at = {62, -8}, .box = {54, 42}}, Tone::Selected),
          .notEnough = AddNotEnough(pet, place, item, name + ".notEnough"),
          .picture = picture.GetObject()};
}

std::vector<Offer> SetUpStall(Pet& pet, const Stand& stand, const Stall& stall) {
  for (const auto& stripes : {stand.awning, stand.cloth})
    stripes->SetPicture("Background/Market/awning" + stall.name);
  stand.title->SetText(Localized(*stand.shelves, stall.TitleKey()));
  PopIn(*stand.title->GetObject().Parent());
  // This ends the offers of the stall before, so Market must take over the returned list before it
  // touches an offer again.
  stand.shelves->DestroyChildren();
  const Vec2* places = stall.SellsPotions() ? potionPlaces : foodPlaces;
  std::vector<Offer> offers;
  for (const FoodItem& item : stall.items) {
    // The number of offers made so far is the index of the next place, and below it also sets the
    // delay: the first picture pops at 0, the sixth at 0.175.
    const Offer offer =
        AddOffer(pet, stand.shelves->AddChild({.at = places[offers.size()] + offerLift}), item);
    PopIn(*offer.picture, popStagger * static_cast<float>(offers.size()));
    offers.push_back(offer);
  }
  return offers;
}

Stand BuildStand(Object& page) {
  AddImage(page, {.picture = "Background/Market/square"});
  // The counter's cloth is the awning's hem over again.
  Object& counter = page.AddChild({.at = {0, -418}});
  // Just a strip 120 high below the counter's origin stays visible, from -538 to -418 on the page;
  // the rest of the awning picture is cut off.
  counter.clip = Rect{{-360, -120}, {360, 0}};
  return {.awning = AddImage(page, {.at = {0, 322}}),
          .cloth = AddImage(counter, {}),
          .title = AddTitle(page, {.name = "market.title", .at = {0, 462}, .box = {380, 96}}),
          .shelves = page.AddChild()};
}

// The goods can still be seen through it, as something to look forward to.
void BuildLock(Object& page, MarketWidgets& widgets) {
  constexpr Vec2 shutter{624, 660};
  // The shutter spans -312 to 312 across and -388 to 272 in height. The food offers reach from
  // -298 to 298 and from -371 to 221, so it covers them all.
  Button& lock = AddButton(page, {.name = "market.lock", .at = {0, -58}, .size = shutter, .tone = {}});
  lock.sound = "Ui/deny";
  AddImage(lock.GetObject(), {.picture = Prop("shutter"), .size = shutter})
      .GetObject()
      .MoveBehind(lock.Face());
  Object& sign = lock.Face();
  AddImage(sign, {.picture = KitPicture("panel"), .at = {0, -20}, .size = {{424, 304}}});
  Object& padlock = AddImage(sign, {.picture = Prop("padlock"), .at = {0, 120}}).GetObject();
  lock.clicked.Connect([&padlock] { Wobble(padlock); });
  AddLabel(sign, {.name = "market.lockText",
                  .text = Localized(page, "Stall opens at"),
                  .at = {0, 14},
                  .box = {320, 48}});
  Object& medal = AddImage(sign, {.picture = KitPicture("medal"), .at = {0, -68}}).GetObject();
  medal.scale = Vec2{1.25f};
  // Market shows or hides this for each stall it sets up and writes the required level into the
  // label below.
  widgets.lockMenu = lock.GetObject();
  widgets.lockMenuLevelRequired = AddLabel(
      medal,
      {.name = "market.lockLevel", .at = {0, 4}, .box = {62, 44}, .style = TextOn(Tone::Selected, 42)});
}

Object& BuildNewStallMarker(Object& page) {
  Object& marker = page.AddChild({.name = "market.new", .at = {244, 440}, .hidden = true});
  AddImage(marker, {.picture = Prop("burst")});
  AddLabel(marker, {.name = "market.newText",
                    .text = Localized(page, "New stall"),
                    .box = {124, 60},
                    .style = TextOn(Tone::Warning, 42)});
  // Market just shows the marker; the clip starts by itself with that.
  marker.Add<ClipPlayer>("Market", "Greet").playsWhenShown = true;
  return marker;
}

// A copy of what was bought leaps off the shelf into the basket.
void ShowPurchase(Object& flights, Object& basket, Particles& sparks, const Offer& offer) {
  const Vec2 from = offer.picture->WorldPosition();
  sparks.GetEngine().audio.Play("Ui/buy");
  sparks.GetObject().position = from;
  // Stopping first lets a second purchase restart the burst at its own place while the last one is
  // still running.
  sparks.Stop();
  sparks.Play();
  PopIn(*offer.picture);
  PopIn(*offer.stock->GetObject().Parent());
  // The copy lives outside the shelves, so changing the stall in mid-flight does not destroy it.
  Object& copy =
      AddImage(flights, {.picture = offer.item->Picture(), .at = from, .size = pictureSize}).GetObject();
  const auto land = [&copy, &basket] {
    copy.Destroy();
    Wobble(basket);
  };
  Tween(copy, TweenChannel::Position, {.duration = flightTime, .onComplete = land}, [&copy, from](float t) {
    const float arc = std::sin(pi * t);
    // Squaring t delays the fall, and the arc lifts the middle. From a height of 120, t = 0.5
    // gives 120 - 157 + 150 = 113, with the scale at about 1.08; at t = 1 the copy is at the
    // basket at half size.
    copy.position = Vec2{Mix(from.x, basketAt.x, t), Mix(from.y, basketAt.y, t * t) + flightArc * arc};
    copy.scale = Vec2{Mix(1.f, 0.5f, t) + arc / 3};
  });
}

}  // namespace

void BuildMarket(Pet& pet) {
  Object& page = AddBlocker(*pet.hub.screen.pages, {.name = "market", .hidden = true});
  const Stand stand = BuildStand(page);
  // The stand is captured by value, as this function outlives the local; its handles still lead to
  // the same objects.
  MarketWidgets widgets{.page = page, .setUpStall = [&pet, stand](const Stall& stall) {
                          return SetUpStall(pet, stand, stall);
                        }};
  BuildLock(page, widgets);
  widgets.newMarketUnlock = BuildNewStallMarker(page);
  // Market gets its widgets here, so the lock and the new-stall marker have to be filled in
  // before.
  Market& market =
      page.Add<Market>(pet, ReadStalls(pet.hub.loader.GetEngine().resources.Read("data/market")), widgets);
  pet.market = market;

  AddBackButton(page, "market.back", [&pet] { pet.rooms->Back(); });
  AddArrowButton(page, Pointing::Left,
                 {.name = "market.previous", .at = {-262, -540}, .size = Vec2{116}, .onClick = [&market] {
                    market.Previous();
                  }});
  AddArrowButton(
      page, Pointing::Right,
      {.name = "market.next", .at = {262, -540}, .size = Vec2{116}, .onClick = [&market] { market.Next(); }});

  Object& flights = page.AddChild();
  Object& basket = AddImage(page, {.picture = Prop("basket"), .at = basketAt - Vec2{0, 40}}).GetObject();
  Particles& sparks = page.AddChild().Add<Particles>("Purchase");
  // The captured names are references to objects in the page, so they stay valid after this
  // function returns. A plain local value would not, and must not be used in this lambda.
  market.received.Connect([&](const Offer& offer) { ShowPurchase(flights, basket, sparks, offer); });
}

}  // namespace zib
