/*
 * Builds the city page once, hidden, from the data in "data/city", and adds the living room button
 * that opens it. The map holds layers for the graphics, the walkers and the signs, while the zoom
 * and the back button sit on the page, outside what is scaled. The table of buildings drives the
 * rest: an entry gives a door on the map, a sign at its foot and a signal in `entered`. Walkers
 * aren't built here but by a template, which the manager instantiates at the first opening.
 */
#include "rewards/city/screens/CityScreen.h"

#include <variant>

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "pet/food/Market.h"
#include "rewards/screens/PrizeParts.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

struct BuildingDef {
  Building building;
  // Of its record, its picture, its text and its control.
  std::string_view name;
  // A badge shows a count and a dot just a mark. The missions and the photo have neither, and stay
  // at the empty first alternative.
  std::variant<std::monostate, Badge, Dot> news;
};

constexpr BuildingDef buildings[] = {
    {Building::Travel, "travel", Dot::Travel},         {Building::Casino, "casino", Dot::Casino},
    {Building::Dressing, "dressing", Badge::Dressing}, {Building::Missions, "missions"},
    {Building::MakeUp, "makeUp", Badge::MakeUp},       {Building::Market, "market", Badge::Market},
    {Building::Album, "album", Badge::Album},          {Building::Photo, "photo"}};

constexpr Vec2 signSize{152, 40};
constexpr float signDrop = 4;
constexpr Vec2 signCorner{78, 16};
constexpr float zoomLength = 240;
// Small enough to pass under the signs.
constexpr float walkerScale = 0.8f;

std::string CityPicture(std::string_view name) { return "Atlas/City/City/" + std::string(name); }

void AddSign(Object& signs, const BuildingDef& def, Vec2 foot, NotifsManager& notifs) {
  const std::string name(def.name);
  const std::string badge = "city." + name + ".badge";
  // `foot` is the same point that the building stands on, so the sign hangs over the building's
  // lower edge.
  Object& sign = signs.AddChild({.at = foot - Vec2{0, signDrop}});
  AddPill(sign, {0, -4}, signSize, palette::Edge(Tone::Plain));
  AddPill(sign, {0, 0}, signSize, palette::white);
  AddLabel(sign,
           {.text = Localized(sign, "City " + name), .box = signSize - Vec2{22, 4}, .style = {.size = 25}});
  // A variant holds one alternative at a time, so at most one of these two blocks runs, and none
  // for a building without news.
  if (const Dot* dot = std::get_if<Dot>(&def.news)) notifs.Add(*dot, AddDot(sign, badge, signCorner));
  if (const Badge* count = std::get_if<Badge>(&def.news))
    notifs.Add(*count, AddBadge(sign, {.name = badge, .at = signCorner, .box = {46, 40}}));
}

Button& AddBuilding(Object& map, const BuildingDef& def, const Data& place) {
  place.AllowOnly({"at", "size", "moving"});
  const Vec2 size = place["size"].Pair();
  // `at` in the data is the building's foot, while a button is placed by its middle. A building
  // 100 high has its button 50 above the foot and 140 high, so the button reaches from 20 below
  // the foot to 120 above it and takes in most of the sign.
  const Vec2 middle{0, size.y / 2};
  Button& button = AddButton(map, {.name = "city." + std::string(def.name),
                                   .at = place["at"].Pair() + middle,
                                   .size = size + Vec2{0, signSize.y},
                                   .tone = {}});
  // Shifted back down by the same half height, so the picture is placed from the foot again, and a
  // moving part's `at` is measured from there too.
  Object& foot = AddImage(button.Face(), {.picture = CityPicture(def.name), .at = -middle}).GetObject();
  if (const std::optional<Data> moving = place.Find("moving")) {
    AddImage(foot, {.picture = CityPicture((*moving)["picture"].String()), .at = (*moving)["at"].Pair()})
        .GetObject()
        .Add<ClipPlayer>("City", (*moving)["clip"].String())
        .playsWhenShown = true;
  }
  return button;
}

void BuildWalker(Object& walker, const Data& look) {
  const Color color = look["color"].Rgba();
  walker.scale = Vec2{walkerScale};
  AddImage(walker, {.picture = CityPicture("walkerShadow")});
  Object& figure = walker.AddChild({.name = "figure"});
  AddImage(figure, {.name = "footLeft", .picture = CityPicture("walkerFoot"), .at = {-7, 2}, .color = color});
  AddImage(figure, {.name = "footRight", .picture = CityPicture("walkerFoot"), .at = {7, 2}, .color = color});
  Object& body = figure.AddChild({.name = "body"});
  Object& views = body.AddChild({.name = "views"});
  for (const std::string view : {"Front", "Side", "Back"}) {
    Image& fur = AddImage(
        views,
        {.name = view, .picture = CityPicture("walker" + view), .color = color, .hidden = view != "Front"});
    // The marks take no color from the look, and as a child of the fur they are hidden together
    // with their view.
    AddImage(fur.GetObject(), {.picture = CityPicture("walker" + view + "Marks")});
  }
  AddImage(body, {.picture = CityPicture(look["hat"].String()), .at = {0, 70}});
  // The manager asks the instantiated object itself for its ClipPlayer, so the player belongs on
  // `walker` and not on `figure`. The starting clip is the one for walking towards lower y, and
  // fits the front view, which is the one not hidden.
  walker.Add<ClipPlayer>("City", "Direction3");
}

Slider& AddZoom(Object& page) {
  Object& zoom = page.AddChild({.name = "city.zoom", .at = {0, -590}, .anchor = Anchor::Bottom});
  AddPill(zoom, {0, 0}, {zoomLength + 170, 64}, palette::white.WithAlpha(0.92f));
  AddPill(zoom, {0, 0}, {zoomLength + 16, 16}, palette::Edge(Tone::Plain));
  const float end = zoomLength / 2 + 56;
  AddImage(zoom, {.picture = CityPicture("market"), .at = {-end, -1}, .size = Vec2{26, 30}});
  AddImage(zoom, {.picture = CityPicture("market"), .at = {end - 4, 0}, .size = Vec2{48, 56}});
  Object& knob = AddButtonPlate(zoom, Vec2{68}, Tone::Reward).GetObject();
  AddImage(knob, {.picture = CityPicture("lens"), .at = {0, 4}, .size = Vec2{46}});
  Slider& slider = zoom.Add<Slider>(zoomLength, knob);
  // The knob travels 240, but the slider is made 410 wide, the width of the white pill behind it.
  slider.def.size.x = zoomLength + 170;
  return slider;
}

CityWidgets AddMap(Pet& pet, const Data& city) {
  Object& page = pet.hub.screen.pages->AddChild({.name = "city", .hidden = true});
  Object& window = page.AddChild();
  Object& map = window.AddChild({.name = "city.map"});
  pet.hub.loader.graphics.SetParent(Graphics::City, map.AddChild());
  AddBackButton(page, "city.back", [&pet] { pet.rooms->Back(); });
  // The members are built in the order written, which puts the walkers' layer before the signs'
  // layer, so that walkers pass under the signs.
  return {.page = page,
          .map = map,
          .pan = window.Add<PanArea>(map, city["size"].Pair()),
          .zoom = AddZoom(page),
          .walkers = map.AddChild(),
          .signs = map.AddChild()};
}

void AddCityButton(Wardrobe& wardrobe, CityManager& city) {
  Button& button =
      AddButton(*wardrobe.pet.hub.screen.roomMenu[Room::Living], {.name = "room.city",
                                                                  .at = {286, 320},
                                                                  .size = Vec2{112},
                                                                  .icon = "Atlas/Home/city",
                                                                  .anchor = Anchor::Top,
                                                                  .onClick = [&city] { city.Open(); }});
  // One dot stands for both, so news from the trips or the casino can be seen without opening the
  // city.
  wardrobe.notifs->Add({Dot::Travel, Dot::Casino}, AddDot(button.Face(), "room.city.badge", {44, 48}));
}

void ConnectShops(CityManager& city, Wardrobe& wardrobe) {
  DressingRoom& dressing = *wardrobe.dressing;
  Custom& custom = *wardrobe.custom;
  city.entered[Building::Dressing].Connect([&dressing, &custom] {
    // The room is opened first, and the menu then opens on one of its categories.
    dressing.DressingOpen();
    custom.Open(dressing[Category::Outfits]);
  });
  city.entered[Building::MakeUp].Connect([&dressing, &custom] {
    dressing.MakeUpOpen();
    custom.Open(dressing[Category::Paintings]);
  });
  city.entered[Building::Market].Connect([&pet = wardrobe.pet] { pet.market->Open(); });
}

}  // namespace

CityManager& BuildCity(Wardrobe& wardrobe) {
  Scene& scene = wardrobe.pet.hub.loader.GetScene();
  const Data data = scene.GetEngine().resources.Read("data/city");
  // Looks are numbered from 1 in the name, so "City/1/" takes the item at index 0. The lambda
  // keeps its own `looks`, since it runs long after `data` has gone.
  scene.AddTemplate("City/", [looks = data["looks"].Items()](Object& walker, std::string_view variant) {
    BuildWalker(walker, looks.at(std::stoul(std::string(variant)) - 1));
  });

  const CityWidgets widgets = AddMap(wardrobe.pet, data);
  CityManager& city = widgets.page->Add<CityManager>(wardrobe, data, widgets);
  for (const BuildingDef& def : buildings) {
    const Data place = data["buildings"][def.name];
    Button& door = AddBuilding(*widgets.map, def, place);
    // The door was added after the walkers' layer and would cover them; moved behind it, the
    // walkers pass in front of the buildings.
    door.GetObject().MoveBehind(*widgets.walkers);
    // Entries of a map stay where they are as others are added, so the reference holds for as long
    // as the city does.
    door.clicked.Connect([&entered = city.entered[def.building]] { entered.Raise(); });
    AddSign(*widgets.signs, def, place["at"].Pair(), *wardrobe.notifs);
  }
  AddCityButton(wardrobe, city);
  ConnectShops(city, wardrobe);
  return city;
}

}  // namespace zib
