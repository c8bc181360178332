/*
 * Builds the page of games once, hidden, along with the living room button that opens it. Each
 * opening replays the tiles' entrance and asks the loader for the page's pictures; the callback
 * given to the room navigator lets them go again. Tiles launch a game's scene, while the shelf at
 * the bottom calls the loader's methods for the sibling games.
 */
#include "minigames/screens/GamesScreen.h"

#include "minigames/GameList.h"
#include "pet/BarManager.h"
#include "pet/RoomNavigator.h"
#include "rewards/screens/TiredCover.h"

namespace zib {
namespace {

constexpr int tilesAcross = 3;
constexpr Vec2 tileSize{216, 206};
constexpr Vec2 firstTile{-228, 298};
// Leaves gaps of 12 across and 8 down between tiles. The columns stand at -228, 0 and 228, and
// rows go downwards.
constexpr Vec2 tileSpacing{228, -214};

std::string GamesPicture(const std::string& name) { return "Atlas/Games/Games/" + name; }

// The faces of the tiles, which pop in one after another whenever the screen opens.
std::vector<Handle<Object>> AddTiles(Object& page, Loader& loader) {
  std::vector<Handle<Object>> faces;
  int count = 0;
  for (const GameDef& game : GameList()) {
    // Remainder and quotient give column and row: the fifth game, with count 4, lands in the
    // middle of the second row at (0, 84).
    const Vec2 at = firstTile + tileSpacing * Vec2{count % tilesAcross, count / tilesAcross};
    ++count;
    // The click keeps a reference to the game's entry, so GameList must hand out a list that
    // outlives the page.
    Object& face = AddButton(page, {.name = "games." + game.LowerName(),
                                    .at = at,
                                    .size = tileSize,
                                    .onClick = [&loader, &game] { loader.Launch(game.Scene()); }})
                       .Face();
    AddImage(face, {.picture = GamesPicture(game.name), .at = {0, 22}});
    AddLabel(face, {.text = Localized(page, game.Leaderboard()),
                    .at = {0, -70},
                    .box = {200, 36},
                    .style = {.size = 26}});
    // The face is kept rather than the button, as it is what pops in.
    faces.emplace_back(face);
  }
  return faces;
}

// Returns the face, so that a reward mark can be hung on it.
Object& AddSibling(Object& shelf, const std::string& name, float x, std::function<void()> onClick) {
  return AddButton(shelf, {.name = "games." + name,
                           .at = {x, 0},
                           .size = {150, 112},
                           .tone = Tone::Second,
                           .icon = GamesPicture(name),
                           .onClick = std::move(onClick)})
      .Face();
}

Object& AddRewardMark(Object& face, std::string name) {
  Object& mark = AddPill(face, {62, 44}, Vec2{58}, palette::white).GetObject();
  mark.name = std::move(name);
  AddImage(mark, {.picture = KitPicture("diamond"), .at = {0, -2}, .size = Vec2{46}});
  return mark;
}

// Each leads out of the game to a store page: the screen flashes as it goes, and the second half of a double
// tap opens no other page. There are three sibling games to show; a fourth button would lead nowhere.
void AddSiblings(Object& page, Hub& hub) {
  Loader& loader = hub.loader;
  Object& shelf = page.AddChild({.at = {0, -548}, .anchor = Anchor::Bottom});
  AddPill(shelf, {0, 0}, {660, 148}, palette::white.WithAlpha(0.35f));
  // Turns a Loader method into a click handler: leaving(&Loader::GameKesh) gives one that enables
  // the fade first and then calls GameKesh. The loader is held by reference and the method by
  // value, since the handler outlives this function.
  const auto leaving = [&loader](void (Loader::*open)()) {
    return [&loader, open] {
      loader.ColliderFadeEnable();
      (loader.*open)();
    };
  };
  // The mark is handed to the loader's widgets, so that the loader can reach it after the page is
  // built.
  loader.widgets.keshReward =
      AddRewardMark(AddSibling(shelf, "kesh", -196, leaving(&Loader::GameKesh)), "games.keshReward");
  loader.widgets.quibReward =
      AddRewardMark(AddSibling(shelf, "quib", 0, leaving(&Loader::GameQuib)), "games.quibReward");
  AddSibling(shelf, "yarro", 196, leaving(&Loader::GameYarro));
  // The backing, the buttons and their marks are all children of the shelf, so this one entry
  // covers them.
  hub.coppa.emplace_back(shelf);
}

void Open(Pet& pet, Object& page, const std::vector<Handle<Object>>& tiles) {
  constexpr float tileDelay = 0.035f;
  // Each tile starts 0.035 seconds after the one before it; the ninth waits 0.28 seconds.
  for (std::size_t k = 0; k < tiles.size(); ++k) PopIn(*tiles[k], tileDelay * static_cast<float>(k));
  Loader& loader = pet.hub.loader;
  // Asked for on each opening, because the callback below destroys these graphics.
  loader.GamesGraphics();
  loader.ColliderEnable();
  pet.bar->TooTiredToPLay();
  // The callback undoes what Open has set up: the room is seen again and the pictures are freed.
  // Anything new that Open switches on for the page needs its opposite here.
  pet.rooms->OpenPage(page, [&pet] {
    pet.rooms->SetRoomSeen(true);
    pet.hub.loader.graphics.Destroy(Graphics::Games);
  });
  pet.rooms->SetRoomSeen(false);
}

}  // namespace

void BuildGamesScreen(Pet& pet, IDManager& rewards) {
  Hub& hub = pet.hub;
  Object& page = AddBlocker(*hub.screen.pages, {.name = "games", .hidden = true});
  AddImage(page, {.picture = "Background/Games"});
  Object& heading = page.AddChild({.at = {0, 462}, .anchor = Anchor::Top});
  AddTitle(heading, {.text = Localized(page, "Games"), .box = {340, 88}}, Tone::Reward);
  std::vector<Handle<Object>> tiles = AddTiles(page, hub.loader);
  AddSiblings(page, hub);
  // Added after the tiles and the shelf so as to lie over them, and before the back button, which
  // has to stay within reach.
  AddTiredCover(page, pet, rewards);
  AddBackButton(page, "games.back", [&pet] { pet.rooms->Back(); });

  // The list of tiles moves into the click handler, which is its only owner from then on. The page
  // is held by reference and must live as long as this button.
  AddButton(*hub.screen.roomMenu[Room::Living],
            {.name = "room.games",
             .at = {-286, 320},
             .size = Vec2{112},
             .icon = "Atlas/Home/games",
             .anchor = Anchor::Top,
             .onClick = [&pet, &page, tiles = std::move(tiles)] { Open(pet, page, tiles); }});
}

}  // namespace zib
