/*
 * Draws the level menu's page: a tall map of tiles, road and scenery, with a header and a card
 * laid over it. The lands are read as soon as the menu is built, but the page is filled only when
 * LevelMenu calls the function it was given, which must not happen before pet.levelMenu is set.
 * Places along the road come from TileAt, so tiles, road, scenery and the list's resting places
 * agree on where a level lies. The widgets that change later are handed back to LevelMenu in one
 * struct.
 */
#include "pet/levels/screens/LevelMap.h"

#include <fmt/core.h>

#include "pet/RoomNavigator.h"
#include "pet/levels/LevelMenu.h"
#include "pet/levels/LevelTable.h"

namespace zib {
namespace {

// The road's drawing is one bend of these measures.
constexpr float tileSpacing = 180;
constexpr float roadSwing = 190;
// Half a wave of the cosine in TileAt, so the road reaches a side every third tile: level 1 at x
// -190, level 4 at 190, level 7 at -190 again.
constexpr int tilesPerBend = 3;

// Keep this a multiple of tilesPerBend, so that a land holds whole bends: 9 / 3 = 3, which is also
// the count passed when the props are read.
constexpr int tilesPerLand = 9;
// The land goes on this far past both ends of the road, which come to the middle of the screen.
constexpr int tilesPastEnd = 9;
constexpr Color curtainColor = Color::Hex(0xf0b4ff);
constexpr Color lockedNumber = Color::Hex(0x8f7fb8);

// The look of one land, read from its record. Pictures are kept as bare names, and MapPicture adds
// the folder when they are drawn.
struct Land {
  explicit Land(const Data& data)
      : ground(data["ground"].Rgba()), tree(data["tree"].String()), bush(data["bush"].String()) {
    for (const Data& prop : data["props"].Items(tilesPerLand / tilesPerBend)) props.push_back(prop.String());
  }

  Color ground;
  std::string tree;
  std::string bush;
  // One for each bend.
  std::vector<std::string> props;
};

std::vector<Land> ReadLands(const Data& file) {
  const std::vector<Data> records = file["lands"].Items();
  // BuildLands takes an index modulo the number of lands, so an empty list has to be refused
  // before it gets there.
  if (records.empty()) file["lands"].Fail("must hold a land");
  return {records.begin(), records.end()};
}

std::string MapPicture(std::string_view name) { return fmt::format("Atlas/Level/Level01/{}", name); }

// The middle of a level's tile, with level 1 at y 0 and later levels above it. Level 2 gives {-95,
// 180} and level 3 {95, 360}. Levels below 1 and past the last tile work too, and BuildLands
// relies on that for the land beyond the road's ends.
Vec2 TileAt(int level) {
  const auto along = static_cast<float>(level - 1);
  return {-roadSwing * std::cos(pi * along / tilesPerBend), along * tileSpacing};
}

// The side of the map that the road leaves free at this level: -1 or 1.
float FreeSide(int level) { return TileAt(level).x < 0 ? 1 : -1; }

void BuildBendScenery(Object& scenery, const Land& land, int level) {
  // Adding tilesPerLand - 1 keeps the sum from going below 0 even at level -8, the lowest that
  // BuildLands can pass, so the unsigned cast does not wrap. With three props, level 1 gives 9 / 3
  // % 3 = 0, level 4 gives 1, level 7 gives 2, and level 10 starts over.
  const std::size_t turn =
      static_cast<std::size_t>(level + tilesPerLand - 1) / tilesPerBend % land.props.size();
  // Offsets are written for a bend on the left. FreeSide mirrors x, so a positive x always leads
  // from the road towards the empty side.
  const auto add = [&](const std::string& picture, Vec2 at) {
    AddImage(scenery,
             {.picture = MapPicture(picture), .at = {at.x * FreeSide(level), TileAt(level).y + at.y}});
  };
  add("patch", {190, -30});
  add(land.tree, {262, -20});
  // Added before the prop, which stands on it.
  add("shadow", {112, -84});
  add(land.props[turn], {112, -36});
  add(land.bush, {300, -130});
  add(land.bush, {-330, 170});
  add("flowers", {20, 30});
  add("flowers", {-300, -190});
}

void BuildLands(Object& map, const std::vector<Land>& lands) {
  Object& ground = map.AddChild();
  Object& road = map.AddChild();
  Object& scenery = map.AddChild();
  // From the top, so that what is nearer covers what is further.
  for (int level = LevelMenu::lastTile + tilesPastEnd - 1; level > -tilesPastEnd; level -= tilesPerBend) {
    // Levels below 1 count as level 1 and take the first land. Levels 1 to 9 give index 0, 10 to
    // 18 index 1, and the lands repeat once the list runs out.
    const Land& land = lands[std::max(level - 1, 0) / tilesPerLand % lands.size()];
    const Vec2 at{0, TileAt(level).y};
    // A land begins and ends half a bend from its scenery.
    constexpr Vec2 strip{Display::width, tilesPerBend * tileSpacing};
    // Two units larger than its share, so that neighbouring strips overlap and leave no gap.
    AddImage(ground, {.at = at, .size = strip + 2.f, .color = land.ground});
    // True at the last bend of a land: level 7 gives 9 % 9 = 0. The shore then lies on the strip's
    // upper edge, in the colour of the land that ends there. Level -2 also gives 0, so the test
    // for a positive level is needed.
    if (level > 0 && (level + tilesPerBend - 1) % tilesPerLand == 0) {
      AddImage(ground,
               {.picture = MapPicture("shore"), .at = at + Vec2{0, strip.y / 2}, .color = land.ground});
    }
    // A road picture needs a whole bend of tiles above its level; the stretch at the top gets
    // roadEnd instead. Flipping x lets one picture serve bends on both sides.
    if (level > 0 && level + tilesPerBend <= LevelMenu::lastTile) {
      AddImage(road, {.picture = MapPicture("road"), .at = at}).GetObject().scale.x = FreeSide(level);
    }
    BuildBendScenery(scenery, land, level);
  }
  AddImage(road, {.picture = MapPicture("roadEnd"), .at = TileAt(LevelMenu::lastTile - 1)});
  AddImage(scenery, {.picture = MapPicture("home"), .at = TileAt(1) + Vec2{0, -190}});
  AddImage(scenery, {.picture = MapPicture("castle"), .at = TileAt(LevelMenu::lastTile) + Vec2{0, 280}});
}

void AddMilestone(Object& face, int level) {
  // A level without diamonds gets no mark at all, not even the growth picture when StageAt finds a
  // stage for it.
  if (LevelTable::Diamonds(level) == 0) return;
  AddImage(face, {.picture = MapPicture("diamond"), .at = {66, 40}});
  if (LevelTable::StageAt(level)) {
    AddImage(face, {.picture = MapPicture("growth"), .at = {-92, -22}, .size = Vec2{108}});
  }
}

// The plate and the mark are made without pictures. The show function returned in the tile sets
// them and the number's colour, so it has to be called before the tile looks like anything. It
// holds references to these widgets and must not be called after they are gone.
LevelTile BuildTile(LevelMenu& menu, Object& map, Object& center, int level) {
  using enum LevelTile::Look;
  Button& button = AddButton(map, {.name = fmt::format("levels.tile{}", level),
                                   .at = TileAt(level),
                                   .size = Vec2{150},
                                   .tone = {},
                                   .onClick = [&menu, level] {
                                     // ShowBonus is given no level, so the menu is centred on this
                                     // one first.
                                     menu.CenterOn(level);
                                     menu.ShowBonus();
                                   }});
  Image& plate = AddImage(button.Face(), {});
  Object& face = plate.GetObject();
  Image& mark = AddImage(face, {.at = {46, -42}});
  AddMilestone(face, level);
  const std::string text = level < LevelMenu::lastTile ? std::to_string(level) : fmt::format("{}+", level);
  Label& number = AddLabel(face, {.text = text, .at = {0, 8}, .box = {96, 64}, .style = {.size = 52}});
  const auto show = [&plate, &mark, &number](LevelTile::Look look) {
    plate.SetPicture(MapPicture(look == Locked    ? "tileLocked"
                                : look == Current ? "tileCurrent"
                                                  : "tileReached"));
    mark.SetPicture(MapPicture(look == Locked ? "lock" : look == Current ? "star" : "done"));
    number.SetColor(look == Locked ? lockedNumber : look == Current ? palette::white : palette::ink);
  };
  return {center, TileAt(level), show, face.Add<ClipPlayer>("Levels", "Reached")};
}

// The tiles pass under it, and so never mingle with the top bar.
void BuildHeader(Object& page) {
  // Eight units past the display on each side, which keeps the plate's side edges out of sight.
  constexpr Vec2 size{Display::width + 16, 200};
  Object& header = AddBlocker(page, {.at = {0, 622}, .anchor = Anchor::Top}, size);
  AddButtonPlate(header, size, Tone::Selected);
}

void BuildCard(LevelMenu& menu, Object& page, LevelMenuWidgets& widgets) {
  Object& card = AddPanel(page, {0, -548}, {672, 140});
  card.anchor = Anchor::Bottom;
  AddImage(card, {.picture = MapPicture("growth"), .at = {-262, 8}});
  // Made without text: the stage, the bar and the boost are filled in later through the widgets.
  widgets.growLabel = AddLabel(card, {.name = "levels.stage",
                                      .at = {-40, 28},
                                      .box = {300, 48},
                                      .style = {.size = 38, .align = TextStyle::Align::Left}});
  widgets.growBar =
      AddProgressBar(card, {.at = {-40, -24}, .size = {300, 34}, .color = palette::Main(Tone::Go)});

  Object& boost = AddButton(card, {.name = "levels.help",
                                   .at = {226, 4},
                                   .size = {180, 92},
                                   .onClick = [&menu] { menu.LevelMenuTutorial(); }})
                      .Face();
  AddImage(boost, {.picture = MapPicture("boost"), .at = {-54, 4}});
  widgets.boostLabel = AddLabel(
      boost,
      {.name = "levels.boost", .at = {10, 0}, .box = {68, 48}, .style = {.align = TextStyle::Align::Right}});
  // A label of its own, so the sign stays put while the number, aligned right, grows to the left.
  AddLabel(boost, {.text = "%", .at = {62, 0}, .box = {36, 48}, .style = {.size = 30}});
}

void BuildBoostHelp(Object& panels, LevelMenuWidgets& widgets) {
  Dialog& dialog =
      AddDialog(panels, {.name = "boost", .title = Localized(panels, "Boost title"), .size = {600, 620}});
  // The dialog hangs under the shared panels and not under the page, so hiding the page does not
  // hide it.
  Object& panel = dialog.Panel();
  AddImage(panel, {.picture = "Atlas/Level/Level02/rocket", .at = {-130, 120}});
  widgets.boostLabelTutorial =
      AddTitle(panel, {.name = "boost.amount", .at = {110, 116}, .box = {240, 92}}, Tone::Second);
  AddLabel(panel,
           {.name = "boost.text", .text = Localized(panel, "Boost text"), .at = {0, -62}, .box = {500, 150}});
  AddOkButton(dialog, "boost.ok", {0, -218});
  widgets.tutorial = dialog;
}

LevelMenuWidgets FillPage(Pet& pet, Object& page, const std::vector<Land>& lands) {
  Object& curtain = AddCover(page, curtainColor).GetObject();
  Object& menu = page.AddChild();
  ScrollList& list = AddScrollList(menu, {.name = "levels.map"},
                                   {.size = {Display::width, Display::greatestHeight}, .centers = true});
  LevelMenuWidgets widgets{.levelMenu = menu, .curtain = curtain, .centerChild = list};
  // The list's items only mark where it comes to rest. The first carries the whole map, to draw it in layers.
  Object& map = list.Content().AddChild();
  BuildLands(map, lands);
  for (int level = 1; level <= LevelMenu::lastTile; ++level) {
    // The map itself lies at y 0, the height of level 1, and so serves as that level's item. Other
    // levels get an empty item at their height, with x 0 so that the list does not follow the road
    // sideways. Tiles are pushed in order: level n is at index n - 1.
    Object& center = level == 1 ? map : list.Content().AddChild({.at = {0, TileAt(level).y}});
    widgets.tiles.push_back(BuildTile(*pet.levelMenu, map, center, level));
  }
  widgets.petParent = map.AddChild({.name = "levels.pet"});
  Object& hopper = widgets.petParent->AddChild({.at = {0, 44}});
  // Hop plays on the parent and Beckon on the picture inside it, so each clip has an object to
  // itself.
  widgets.petAnimation = hopper.Add<ClipPlayer>("Levels", "Hop");
  AddImage(hopper, {.picture = MapPicture("pet")})
      .GetObject()
      .Add<ClipPlayer>("Levels", "Beckon")
      .playsWhenShown = true;

  BuildHeader(menu);
  BuildCard(*pet.levelMenu, menu, widgets);
  BuildBoostHelp(*pet.hub.screen.panels, widgets);
  AddBackButton(menu, "levels.back", [&pet] { pet.rooms->Back(); });
  return widgets;
}

}  // namespace

void BuildLevelMenu(Pet& pet) {
  HomeScreen& screen = pet.hub.screen;
  Object& page = screen.pages->AddChild({.name = "levels", .hidden = true});
  const std::vector<Land> lands = ReadLands(page.GetScene().GetEngine().resources.Read("data/levelMap"));
  // The lands are copied into the function because the local list is gone by the time it runs. The
  // page is held by reference and has to outlive the menu's use of it.
  pet.levelMenu = page.Add<LevelMenu>(pet, screen.panels->AddChild(),
                                      [&pet, &page, lands] { return FillPage(pet, page, lands); });
  screen.levelButton->clicked.Connect([&pet] { pet.levelMenu->Open(pet.state.level.currentLevel); });
}

}  // namespace zib
