/*
 * The trip page is built anew at each entry into the travel building and destroyed when it closes,
 * while the TravelManager sits on the scene's root and keeps its count and timer between visits.
 * The Add functions below lay out the page one part at a time and store the handles that the
 * manager needs. Open then shows the page and passes the handles to Init, which fills in the
 * price, the likes and the countdown.
 */
#include "rewards/city/screens/TravelScreen.h"

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

constexpr Vec2 goSize{540, 136};
constexpr Vec2 priceAt{152, 4};
constexpr Vec2 priceSize{184, 64};
constexpr Vec2 nextFreeSize{560, 68};
constexpr float passengerScale = 0.52f;

std::string TripPicture(std::string_view name) { return "Atlas/City/Trip/" + std::string(name); }

// Carried from one Add function to the next to gather the handles. The manager uses them without a
// check, so all must be set before Init.
struct TravelScreen {
  Pet& pet;
  TravelManager& travel;
  MissionsManager& missions;
  Object& page;
  TravelWidgets widgets;
};

void AddBalloon(Object& page, const Wardrobe& wardrobe) {
  Object& balloon = AddImage(page, {.picture = TripPicture("balloon"), .at = {0, -266}}).GetObject();
  balloon.Add<ClipPlayer>("City", "Float").playsWhenShown = true;
  // The order makes the layers: the pet comes after the balloon and before the basket, whose front
  // then covers its lower part. As children of the balloon, both float along with it.
  AddPlayersPet(balloon, {0, 64}, passengerScale, wardrobe);
  AddImage(balloon, {.picture = TripPicture("basket")});
}

void AddOffer(TravelScreen& screen) {
  Object& card = AddPanel(screen.page, {0, -446}, {604, 176});
  card.anchor = Anchor::Bottom;
  Button& go = AddButton(card, {.name = "travel.go", .at = {0, 4}, .size = goSize, .tone = Tone::Go});
  Object& face = go.Face();
  AddImage(face, {.picture = TripPicture("luggage"), .at = {-204, 6}});
  // One line high, so that a long word shrinks rather than breaks.
  AddLabel(face, {.text = Localized(face, "Travel go"),
                  .at = {-58, 4},
                  .box = {220, 64},
                  .style = TextOn(Tone::Go, 44)});
  screen.widgets.travelPrice = AddPriceTag(
      face, {.name = "travel.price", .icon = KitPicture("diamond"), .at = priceAt, .size = priceSize});
  // The label's parent is the whole tag, so hiding it takes the diamond away together with the
  // number.
  screen.widgets.priceTag = *screen.widgets.travelPrice->GetObject().Parent();
  // Lies exactly where the price tag does. The manager shows one of the two, depending on whether
  // the count is zero.
  Object& free = AddPill(face, priceAt, priceSize, palette::white).GetObject();
  AddLabel(free, {.name = "travel.price",
                  .text = Localized(face, "Free"),
                  .box = priceSize - Vec2{24, 8},
                  .style = {.size = 40}});
  screen.widgets.freeTag = free;
  Object& marker =
      AddImage(face,
               {.name = "travel.noDiamonds", .picture = "Atlas/Home/notEnough", .at = priceAt + Vec2{88, 34}})
          .GetObject();
  screen.widgets.noDiamonds = marker;
  go.clicked.Connect([&travel = screen.travel, &hub = screen.pet.hub, &marker] {
    // A successful charge has already let go of the widgets through TravelExit by the time the
    // visit is launched. A refused one changes nothing, and shakes the button's face and the first
    // diamond display to point at what is lacking.
    if (travel.Travel()) return hub.loader.Launch(visitScene);
    hub.sound.IAPCancel();
    Wobble(*marker.Parent());
    Wobble(*hub.loader.widgets.diamondDisplay.front()->GetObject().Parent());
  });
}

// Under the offer, while a trip costs something.
void AddNextFree(TravelScreen& screen) {
  Object& strip =
      screen.page.AddChild({.name = "travel.nextFree", .at = {0, -574}, .anchor = Anchor::Bottom});
  AddPill(strip, {0, -4}, nextFreeSize, palette::Edge(Tone::Plain));
  AddPill(strip, {0, 0}, nextFreeSize, palette::white);
  AddLabel(
      strip,
      {.text = Localized(strip, "Travel free in"), .at = {-134, 0}, .box = {250, 52}, .style = {.size = 30}});
  // Kept as the label alone, since its text is rewritten at each refresh; the strip is kept apart
  // below, to be hidden while the trip is free.
  screen.widgets.travelTimer = AddPriceTag(strip, {.name = "travel.timer",
                                                   .icon = TripPicture("clock"),
                                                   .at = {128, 0},
                                                   .size = {264, 52},
                                                   .color = palette::hollow});
  screen.widgets.nextFree = strip;
}

void AddLikes(TravelScreen& screen) {
  Object& corner = screen.page.AddChild({.at = {0, -262}, .anchor = Anchor::Bottom});
  screen.widgets.likeLabel = AddPriceTag(
      corner, {.name = "travel.likes", .icon = TripPicture("heart"), .at = {-234, 0}, .size = {196, 64}});
  AddButton(corner, {.name = "travel.leaderboard",
                     .at = {262, 8},
                     .size = Vec2{104},
                     .tone = Tone::Selected,
                     .icon = TripPicture("trophy"),
                     .onClick = [&travel = screen.travel] { travel.ShowLeaderBoars(); }});
}

void AddNoInternet(TravelScreen& screen) {
  Object& marker =
      screen.page.AddChild({.name = "travel.noInternet", .at = {294, 462}, .anchor = Anchor::Top});
  AddImage(marker, {.picture = TripPicture("offline")});
  // Set with the rest of the offer at each refresh, so the marker comes and goes with the
  // connection while the page is open.
  screen.widgets.noInternet = marker;
}

void AddExits(TravelScreen& screen) {
  const auto back = [&pet = screen.pet] { pet.rooms->Back(); };
  // Both exits are made as back buttons, and Init leaves one of them active, so the player sees a
  // single way out.
  screen.widgets.bonusQuitMenu = AddBackButton(screen.page, "travel.back", back).GetObject();
  Button& claim =
      AddBackButton(screen.page, "travel.claim", [&missions = screen.missions] { missions.Like(); });
  // One press does two things: it claims the likes' mission through the button's own action, and
  // leaves the page through this one.
  claim.clicked.Connect(back);
  Beckon(AddImage(claim.Face(), {.picture = TripPicture("gift"), .at = {44, -40}}).GetObject());
  screen.widgets.missionDoneMenu = claim.GetObject();
}

void AddBonusMenu(TravelScreen& screen) {
  Dialog& dialog = AddDialog(
      screen.page, {.name = "likes", .title = Localized(screen.page, "Likes title"), .size = {580, 660}});
  Object& panel = dialog.Panel();
  AddSunburst(panel, {0, 104}, 380);
  Object& heart = AddImage(panel, {.picture = TripPicture("hearts"), .at = {0, 104}}).GetObject();
  // A child of the heart, so the number moves with it when it beckons.
  screen.widgets.likeBonusLabel = AddLabel(
      heart, {.name = "likes.gained", .at = {0, 12}, .box = {170, 100}, .style = TextOn(Tone::Warning, 76)});
  Beckon(heart);
  AddLabel(panel, {.text = Localized(panel, "Likes text"), .at = {0, -112}, .box = {500, 84}});
  AddOkButton(dialog, "likes.ok", {0, -236});
  // Stays closed here; the manager opens it if a bonus is waiting to be announced.
  screen.widgets.bonusMenu = dialog;
}

void Open(Wardrobe& wardrobe, TravelManager& travel, MissionsManager& missions) {
  Pet& pet = wardrobe.pet;
  Object& page = AddBlocker(*pet.hub.screen.pages, {.name = "travel", .hidden = true});
  TravelScreen screen{pet, travel, missions, page};
  AddImage(page, {.picture = "Background/Travel"});
  AddBalloon(page, wardrobe);
  AddOffer(screen);
  AddNextFree(screen);
  AddLikes(screen);
  AddNoInternet(screen);
  AddExits(screen);
  AddBonusMenu(screen);

  pet.rooms->OpenPage(page, [&pet, &travel, &page] {
    // The manager drops its handles before the page they point into is destroyed. `page` must not
    // be used after that.
    travel.TravelExit();
    page.Destroy();
    pet.rooms->SetRoomSeen(true);
    pet.rooms->SetRoomBuilt(true);
  });
  // Closing the city's page turns the room on, so should OpenPage close that one first, the room
  // still ends up off.
  pet.rooms->SetRoomSeen(false);
  pet.rooms->SetRoomBuilt(false);
  pet.hub.loader.ColliderEnable();
  pet.hub.screenOpened.Raise(Screen::Visit);
  // Comes last, because it writes to the widgets at once and may open the bonus dialog on the
  // page.
  travel.Init(std::move(screen.widgets));
}

}  // namespace

void BuildTravel(Wardrobe& wardrobe, CityManager& city, MissionsManager& missions) {
  Scene& scene = wardrobe.pet.hub.loader.GetScene();
  TravelManager& travel =
      scene.Root().Add<TravelManager>(wardrobe, missions, scene.GetEngine().resources.Read("data/travel"));
  // Tied to `travel`, which lives on the root and not on a page, so the building can be entered
  // again and again.
  city.entered[Building::Travel].Connect(
      travel, [&wardrobe, &travel, &missions] { Open(wardrobe, travel, missions); });
}

}  // namespace zib
