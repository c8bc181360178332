/*
 * Builds the list of scenes to measure, each a name, the save keys it starts from and a `reach`
 * that steers the game there. HomeScenarios gives the screens around the pet's home; Scenarios
 * adds moments inside certain mini-games and then an entry for each game in GameList. Nothing is
 * played here: the benchmark runs each entry in a fresh process, while the soak plays those
 * without keys or relaunches one after another in the same game. A reach that the soak plays must
 * therefore also work from the living room after other screens.
 */
#include "bench/Scenarios.h"

#include <fmt/core.h>

#include "minigames/GameList.h"
#include "playtest/EveryCatalogue.h"

namespace zib {
namespace {

// Waits out the launch first and ends a second after the last tap, so a caller can go straight on
// with a tap inside the album. Returns the same game for chaining.
Playtest& OpenAlbum(Playtest& game) {
  return game.Wait(2).Tap("room.shop").Wait(1).Tap("shop.album").Wait(1);
}

// Unlike OpenAlbum it does not wait first; the caller does. A tile of "dressing" taps
// "shop.dressing".
Playtest& OpenShop(Playtest& game, std::string_view tile) {
  return game.Tap("room.shop").Wait(0.5).Tap(fmt::format("shop.{}", tile)).Wait(0.5);
}

// The last item of every catalogue in place, the dearest and most drawn, and then that room shown. They are
// owned first, so that putting them in place is no first acquisition with its panels. A costume would hide
// the rest, so none is worn.
void DressUp(Playtest& game, std::string_view room) {
  const auto isWorn = [](const Catalogue& catalogue) { return catalogue.def.customName != "Costumes"; };
  // The keys end in the index of the last item: a catalogue of 12 gets its ownedKey followed by
  // 11.
  Playtest::Keys owned;
  ForEveryCatalogue(game.Wait(2), [&](Catalogue& catalogue) {
    if (isWorn(catalogue))
      owned[fmt::format("{}{}", catalogue.def.ownedKey, catalogue.items.Count() - 1)] = 1;
  });
  // The items are owned from this launch on, before Grant puts them in place. The scenarios that
  // come here do not set `relaunches`; it is their keys that keep the soak from playing them, so
  // they need at least one.
  ForEveryCatalogue(game.Relaunch(0, owned).Wait(2), [&](Catalogue& catalogue) {
    if (isWorn(catalogue)) catalogue.Grant(catalogue.items.Count() - 1);
  });
  game.Wait(1).Tap(fmt::format("room.{}", room)).Wait(1);
}

// Every item of every catalogue once, from the first item round to it again.
void BrowseEverything(Playtest& game, const std::function<void()>& step) {
  ForEveryCatalogue(game, [&](Catalogue& catalogue) {
    // The screen as it is before the first step, which times only what the step changes.
    game.Render(1.0 / game.GetEngine().targetFrameRate);
    // One step fewer than there are items: 5 items take 4 steps, a single item none.
    for (int k = 1; k < catalogue.items.Count(); ++k) step();
  });
  // The benchmark reads the texture memory as soon as this returns, so the game gets a second to
  // settle first.
  game.Wait(1);
}

// Fields that are left out keep the defaults of Scenario: "living room" is simply the screen after
// the launch, rendered for 5 seconds. The initializers have to follow the order in which Scenario
// declares its fields. A reach that ends in a tap without a wait puts whatever the tap sets off
// into the measured frames; one that ends in a wait leaves its beginning out.
std::vector<Scenario> HomeScenarios() {
  return {
      {.name = "living room"},
      {.name = "dressed living",
       .keys = {{"Character_Grow", 9}},
       .reach = [](Playtest& game) { DressUp(game, "living"); }},
      {.name = "dressed kitchen",
       .keys = {{"Character_Grow", 9}},
       .reach = [](Playtest& game) { DressUp(game, "kitchen"); }},
      {.name = "dressed bath",
       .keys = {{"Character_Grow", 9}},
       .reach = [](Playtest& game) { DressUp(game, "bathroom"); }},
      {.name = "dressed bed",
       .keys = {{"Character_Grow", 9}},
       .reach = [](Playtest& game) { DressUp(game, "bedroom"); }},
      {.name = "age gate", .keys = {{"IsCoppa", 0}, {"Tuto", 1}}},
      {.name = "birth",
       .keys = {{"Tuto", 1}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("intro.egg").Wait(3); },
       .seconds = 4.5},
      {.name = "first gift",
       .keys = {{"Tuto", 1}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("intro.egg").Wait(9).Tap("tutorial.skip").Wait(1.1); }},
      {.name = "options", .reach = [](Playtest& game) { game.Wait(2).Tap("top.options"); }},
      {.name = "achievements",
       .keys = {{"fashion", 75}, {"feeder", 90}, {"gamer", 12}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("top.options").Wait(1).Tap("options.achievements"); }},
      {.name = "leaderboard",
       .keys = {{"IsConnected", 2}, {"Profile_leaderboard_tumbit_race", "120 48 9"}},
       .reach =
           [](Playtest& game) {
             // Opened by a call, not a touch. The id is also the tail of the key above, after
             // "Profile_", so the two change together.
             game.Wait(2).GetApp().GetShell().gameServices.ShowLeaderboard("leaderboard_tumbit_race");
           }},
      {.name = "rating",
       .keys = {{"IsCoppa", 2}},
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("top.options").Wait(1).Tap("options.rate").Wait(1).Tap("rating.star5");
           }},
      {.name = "rate menu",
       .keys = {{"IsCoppa", 2}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("top.options").Wait(1).Tap("options.feedback"); }},
      {.name = "level-up",
       .relaunches = true,
       .reach =
           [](Playtest& game) {
             // The same key as in "bonus panel", seen at another time: this one renders seconds 2
             // to 5 after the relaunch, that one 7.5 to 12.5.
             game.Relaunch(0, {{"BarLevel", 150}}).Wait(2);
           },
       .seconds = 3},
      {.name = "ceremony",
       .relaunches = true,
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"Level", 4}, {"LevelProgress", 1}}).Wait(5);
           },
       .seconds = 4.5},
      {.name = "level menu",
       .relaunches = true,
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"Level", 18}}).Wait(2).Tap("top.level");
           }},
      {.name = "wardrobe",
       .keys = {{"Character_Grow", 9}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.shop").Wait(1); },
       .browseSteps = 26,
       .opening = [](Playtest& game) { game.Tap("shop.dressing").Tap("dressing.Costumes"); }},
      {.name = "skins",
       .keys = {{"Character_Grow", 9}},
       .reach =
           [](Playtest& game) {
             // The taps that "wardrobe" times as its opening belong to the reach here, so they go
             // untimed. A second passes after each, as the next control sits on what the last tap
             // opened.
             game.Wait(2).Tap("room.shop").Wait(1).Tap("shop.dressing").Wait(1).Tap("dressing.Costumes");
             game.Wait(1).Tap("dressing.Skins");
           },
       .browseSteps = 16},
      {.name = "every item",
       .reach = [](Playtest& game) { OpenShop(game.Wait(2), "dressing").Tap("dressing.back").Wait(1); },
       .seconds = 1,
       .browseAll = BrowseEverything},
      {.name = "make-up",
       .keys = {{"Character_Custom_HatsInit", 1}, {"Character_Custom_HairsInit", 8}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.shop").Wait(1).Tap("shop.makeUp"); }},
      {.name = "decoration",
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.shop").Wait(1).Tap("shop.deco"); },
       .browseSteps = 10},
      {.name = "walls",
       .reach =
           [](Playtest& game) {
             // By way of the kitchen, which sets this apart from "decoration": the shop is opened
             // from another room.
             game.Wait(2).Tap("room.kitchen").Wait(1).Tap("room.shop").Wait(1).Tap("shop.deco");
           },
       .browseSteps = 8},
      {.name = "kitchen",
       .reach =
           [](Playtest& game) { game.Wait(2).Tap("room.kitchen").Wait(1).Drag("food.item", "pet.mouth"); }},
      {.name = "market",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.kitchen").Tap("kitchen.market").Tap("market.previous");
           }},
      {.name = "album",
       .keys = {{"Album1_Notifs_Sticker1", 2}, {"Album1_Notifs_Sticker12", 1}},
       .reach = [](Playtest& game) { OpenAlbum(game); }},
      {.name = "sticker draw",
       .keys = {{"Stickers_Won", 99}},
       .reach = [](Playtest& game) { OpenAlbum(game).Tap("draw.open"); }},
      {.name = "sticker exchange", .reach = [](Playtest& game) { OpenAlbum(game).Tap("album.exchange"); }},
      {.name = "photo studio",
       .keys = {{"UpperTeethDirt_Time", 40000.f}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.photo").Wait(1).Tap("photo.backdrop4"); }},
      {.name = "photo",
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.photo").Wait(1).Tap("photo.shutter").Wait(1); }},
      {.name = "bath",
       .keys = {{"Character_Grow", 9}},
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.bathroom").Wait(1).Tap("bathroom.bath").Wait(1).Press("bath.sponge");
             for (const char* patch : {"bath.browRight", "bath.browLeft", "bath.belly"})
               game.Slide(patch, 0.4);
             // The finger has to let go of the sponge before it can press again. The shower is not
             // released, so it is held down throughout the measured frames.
             game.Release().Press("bath.shower");
           }},
      {.name = "teeth",
       .keys = {{"Character_Grow", 9}},
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.bathroom").Wait(1).Tap("bathroom.teeth").Wait(1);
             game.Drag("teeth.brush", "teeth.UpRight").Press("teeth.laser");
           }},
      {.name = "night",
       .keys = {{"Character_Grow", 9}, {"Character_BarEnergy", 0.2f}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.bedroom").Tap("bedroom.lamp"); }},
      {.name = "no video",
       .reach =
           [](Playtest& game) {
             // Set before the market is opened. The soak turns the videos on again after each
             // scenario; in the benchmark the change ends with the process.
             game.outside.hasVideos = false;
             game.Wait(2).Tap("room.kitchen").Tap("kitchen.market").Wait(1).Tap("market.Fruit1");
           }},
      {.name = "bonus panel",
       .relaunches = true,
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"BarLevel", 150}}).Wait(7.5);
           }},
      {.name = "video",
       .reach = [](Playtest& game) { game.Wait(2).GetApp().GetVideos().Show(); },
       .seconds = 4.5},
      {.name = "city", .reach = [](Playtest& game) { game.Wait(2).Tap("room.city"); }},
      {.name = "trip",
       .keys = {{"Travel_Like_Bonus", 12}},
       .reach = [](Playtest& game) { game.Wait(2).Tap("room.city").Wait(1).Tap("city.travel"); }},
      {.name = "visit",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.city").Wait(1).Tap("city.travel").Wait(1).Tap("travel.go").Wait(1);
             game.Tap("visit.like").Tap("visit.chest");
           }},
      {.name = "visit kitchen",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.city").Wait(1).Tap("city.travel").Wait(1).Tap("travel.go").Wait(1);
             game.Tap("room.kitchen");
           }},
      {.name = "coin packs", .reach = [](Playtest& game) { game.Wait(2).Tap("top.coinPacks"); }},
      {.name = "wheel",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.city").Wait(1).Tap("city.casino").Wait(1).Tap("wheel.spin");
           },
       .seconds = 4.5},
      {.name = "challenge",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.city").Wait(1).Tap("city.casino").Wait(1).Tap("funfair.challenge");
           }},
      {.name = "mission done", .reach = [](Playtest& game) { game.Wait(2).Tap("hidden.20"); }},
      {.name = "missions",
       .keys = {{"feeder", 40}, {"Mission9", 1}},
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.city").Wait(1).Tap("city.missions").Wait(1).Tap("missions.next");
           }},
      {.name = "daily gift",
       .relaunches = true,
       .reach =
           [](Playtest& game) {
             // 86400 seconds, a day, where the other relaunches pass 0.
             game.Relaunch(24 * 3600, {{"Bonus", 4}}).Wait(2.5);
           }},
      {.name = "games", .reach = [](Playtest& game) { game.Wait(2).Tap("room.games"); }},
  };
}

}  // namespace

// The entries added one by one load their game inside the reach and leave `game` empty, so
// entering and leaving are not timed for them; only those made from GameList have that.
std::vector<Scenario> Scenarios() {
  std::vector<Scenario> all = HomeScenarios();
  // The game is left untouched for 37 seconds, long enough for the round to be over. A longer
  // round would need a longer wait.
  all.push_back({.name = "game over", .reach = [](Playtest& game) { game.Load("Game_Tap").Wait(37); }});
  all.push_back({.name = "hopping", .reach = [](Playtest& game) {
                   game.Load("Game_CarrotHop").Wait(2);
                   for (int i = 0; i < 5; ++i) game.Wait(0.2).Tap("hop.small");
                 }});
  all.push_back({.name = "answering", .reach = [](Playtest& game) {
                   game.Load("Game_School").Wait(1);
                   for (int i = 1; i <= 4; ++i) game.Tap("school.answer" + std::to_string(i));
                 }});
  // Boosting into the first of the traffic.
  all.push_back(
      {.name = "racing",
       .reach =
           [](Playtest& game) {
             // Fractions of the display keep the gesture the same at any size: at 540x960 it goes
             // from (378, 672) to (378, 384).
             const Vec2 size = game.GetEngine().display.Pixels();
             game.Load("Game_Race").Wait(6).Press(size * 0.7f).Move(size * Vec2{0.7f, 0.4f}).Release();
           },
       .seconds = 3});
  all.push_back({.name = "flapping",
                 .reach =
                     [](Playtest& game) {
                       game.Load("Game_Flappy");
                       // Three flaps cover 2.4 seconds; the fourth, without a wait, opens the one
                       // second that is measured.
                       for (int flap = 0; flap < 3; ++flap) game.Tap("game.area").Wait(0.8);
                       game.Tap("game.area");
                     },
                 .seconds = 1});
  all.push_back(
      {.name = "stacking", .reach = [](Playtest& game) { game.Load("Game_Stacker").Tap("game.area"); }});
  // From the turn at the first corner, with the path ahead and behind and the fireball in view.
  all.push_back({.name = "escaping",
                 .reach = [](Playtest& game) { game.Load("Game_Escape").Wait(9).Tap("game.area"); },
                 .seconds = 2});
  // Each reach keeps a reference to its `def` and runs long after this loop, so GameList has to
  // hand out a list that outlives the scenarios.
  for (const GameDef& def : GameList()) {
    all.push_back({.name = def.name,
                   .reach =
                       [&def](Playtest& game) {
                         // The scene is loaded from `game` before the reach is called, so there is
                         // no Load here. The press lands in the middle, (270, 480) at 540x960.
                         game.Wait(3).Press(Vec2{game.GetEngine().display.Pixels()} / 2.f);
                         // A stick that is let go at once would end the run.
                         if (def.name != "NinjaStick") game.Release();
                       },
                   .game = def.Scene()});
  }
  return all;
}

}  // namespace zib
