/*
 * Creates the layers of the home scene, fills the top bar and hands back handles to the parts.
 * Later siblings lie over earlier ones, so the order of the AddChild calls decides what covers
 * what, and moving a call changes the picture. Of the room backgrounds and menus, the living
 * room's start shown.
 */
#include "shell/screens/HomeScreen.h"

namespace zib {
namespace {

void BuildTopBar(HomeScreen& screen) {
  Object& bar = *screen.topBar;
  LoaderWidgets& widgets = screen.loaderWidgets;

  screen.levelButton = AddButton(bar, {.name = "top.level", .at = {-232, 0}, .size = {228, 88}, .tone = {}});
  Object& level = screen.levelButton->Face();
  AddPill(level, {26, 0}, {176, 42}, palette::white.WithAlpha(0.7f));
  // Eight smaller than the pill both ways and on the same centre, which leaves a white rim of 4
  // all round.
  screen.levelBar = AddProgressBar(
      level,
      {.at = {26, 0}, .size = {168, 34}, .color = {0, 0.95f, 1}, .track = palette::ink.WithAlpha(0.4f)});
  Object& medal = AddImage(level, {.picture = KitPicture("medal"), .at = {-72, 0}}).GetObject();
  widgets.levelCurrentLabel = AddLabel(
      medal, {.name = "top.levelNumber", .at = {0, 4}, .box = {62, 44}, .style = TextOn(Tone::Selected, 42)});

  // The bar is tightly packed: measured about their centres, the coins end at 90, the diamonds run
  // from 108 to 264 and the options button starts at 269.
  widgets.coinDisplay.emplace_back(
      AddPriceTag(bar, {.name = "top.coins", .icon = KitPicture("coin"), .at = {-4, 0}, .size = {188, 52}}));
  widgets.diamondDisplay.emplace_back(AddPriceTag(
      bar, {.name = "top.diamonds", .icon = KitPicture("diamond"), .at = {186, 0}, .size = {156, 52}}));
  screen.optionsButton =
      AddButton(bar, {.name = "top.options", .at = {308, 0}, .size = Vec2{78}, .icon = KitPicture("gear")});
}

}  // namespace

HomeScreen BuildHomeScreen(Scene& scene) {
  Object& root = scene.Root();
  HomeScreen screen;
  for (const Room room : allRooms) screen.roomBG[room] = root.AddChild({.hidden = room != Room::Living});
  screen.levelUpBG = root.AddChild({.hidden = true});
  screen.stage = root.AddChild();

  screen.menus = root.AddChild();
  for (const Room room : allRooms) {
    screen.roomFG[room] = screen.menus->AddChild();
    screen.roomMenu[room] = screen.menus->AddChild({.hidden = room != Room::Living});
  }
  screen.roomButtons = screen.menus->AddChild();
  screen.roomBar = screen.menus->AddChild({.anchor = Anchor::Bottom});
  screen.pages = screen.menus->AddChild();
  screen.topBar = screen.menus->AddChild({.at = {0, 586}, .anchor = Anchor::Top});
  // Has to follow the line that sets topBar, because BuildTopBar dereferences that handle.
  BuildTopBar(screen);

  screen.panels = root.AddChild();
  screen.effects = root.AddChild();
  screen.loaderWidgets.particleParent = screen.effects->AddChild();
  // Added after panels and effects so that the fade covers them too.
  screen.loaderWidgets.fade = AddCover(root, palette::white);
  screen.loaderWidgets.avoidDoubleClick = AddBlocker(root, {.hidden = true});
  return screen;
}

}  // namespace zib
