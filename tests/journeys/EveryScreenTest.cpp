// A tour of every screen by touch, in English and the languages whose words run longest: no text that
// overflows its box, is cut or shrinks past reading, no control smaller than a fingertip, none that makes
// no sound, and from each screen a way back to the living room. SCREENS_LANGUAGES=all takes all fourteen for
// the texts. SCREENS_SHOTS=DIR also keeps a picture of each screen there, for a contact sheet, and
// SCREENS_SIZE (720x1680, say) tours a taller screen.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>

#include "minigames/GameList.h"
#include "minigames/frame/LoaderGame.h"
#include "pet/RoomNavigator.h"
#include "playtest/WayHome.h"
#include "rewards/RateManager.h"
#include "shell/LoadAsync.h"
#include "support/Game.h"

namespace zib {
namespace {

// The tour runs at 720 × 1280, where a pixel is a unit, unless SCREENS_SIZE names another size.
glm::ivec2 ScreenSize() {
  glm::ivec2 size{720, 1280};
  if (const char* chosen = std::getenv("SCREENS_SIZE"))
    std::sscanf(chosen, "%dx%d", &size.x, &size.y);  // NOLINT(cert-err34-c): a developer's setting
  return size;
}
// A fingertip, as the controls of the kit are made.
constexpr float leastTouch = 88;
// Shrunk below this share of its size, a label no longer looks like its neighbours' kin, and a heading reads
// as small print.
constexpr float leastFit = 0.6f;
// The smallest em a child should have to read: on a phone 6.5 cm across, 720 units make 0.09 mm each, and 22
// of them are a 2 mm em, the size of small print in a picture book.
constexpr float leastEm = 22;
constexpr double settle = 1.2;
// In the order to try them, as a player would look for the way back.
constexpr std::array waysBack{".home", ".back",  ".close", "room.living", ".pause", ".skip",
                              ".ok",   ".later", ".no",    ".again",      ".take"};
constexpr int stepsHome = 8;

using Reach = std::function<void(Game&)>;

struct Place {
  std::string name;
  Reach reach;
  Game::Keys keys;
  // A control that is there when the place has been reached.
  std::string shows;
  bool isNewPlayer = false;
  // Otherwise the place is reached after a relaunch of the game before.
  bool isFresh = false;
  // The tutorial and the age question lead on by themselves; their way out is checked by the first run.
  bool leadsOn = false;
};

// A rich grown-up, who can open everything and is asked nothing on the way.
Game::Keys Rich(const Game::Keys& more = {}) {
  Game::Keys keys{{"Mute", 0},   {"Coins", 400000},     {"Diamonds", 40000},
                  {"Level", 40}, {"Character_Grow", 9}, {"Stickers_Won", 30},
                  {"Fruit1", 9}, {"IsCoppa", 2},        {"Review_AskedDay", 0}};
  for (const auto& [key, value] : more) keys[key] = value;
  return keys;
}

Reach Taps(const std::vector<std::string>& names, double wait = settle) {
  return [names, wait](Game& game) {
    game.Wait(settle);
    for (const std::string& name : names) game.Tap(name).Wait(wait);
  };
}

Reach Then(const Reach& first, const Reach& next) {
  return [first, next](Game& game) {
    first(game);
    next(game);
  };
}

bool IsPlaying(Game& game) {
  try {
    return game.Find<LoaderGame>().IsPlaying();
  } catch (const PlaytestError&) {
    return false;
  }
}

// Taps about the field now and then: what a child does who has not understood the game.
void PlayBadly(Game& game) {
  std::mt19937 random(7);
  const auto limit = game.outside.now + std::chrono::minutes(3);
  const auto isOver = [&] { return game.CanReach("continue.video") || game.CanReach("over.home"); };
  for (int frame = 0; game.outside.now < limit && (frame % 10 != 0 || !isOver()); ++frame) {
    if (frame % 20 == 0 && IsPlaying(game)) {
      game.Tap(Vec2{std::uniform_real_distribution<float>(60, 660)(random),
                    std::uniform_real_distribution<float>(400, 1200)(random)});
    }
    game.Wait(1.0 / 30);
  }
}

// Some games take the offer away by themselves after a while.
void DeclineTheOffer(Game& game) {
  for (int step = 0; step < 120 && !game.CanReach("over.home"); ++step) {
    if (game.CanReach("continue.close")) game.Tap("continue.close");
    game.Wait(0.5);
  }
  game.Wait(1);
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the copied std::function.
std::vector<Place> GamePlaces() {
  // Every game of the list, by name, so that a new one is toured too.
  std::vector<GameDef> games(GameList().begin(), GameList().end());
  std::ranges::sort(games, {}, &GameDef::name);
  std::vector<Place> places;
  for (const GameDef& game : games) {
    const std::string& name = game.name;
    const std::string scene = game.Scene();
    const Reach enter = Taps({"room.games", "games." + game.LowerName()}, 0.3);
    const Reach play = Then(enter, [](Game& game) { game.Wait(2); });
    const Reach offer = Then(enter, [](Game& game) {
      PlayBadly(game);
      game.Wait(1);
    });
    places.push_back({.name = scene + " at the start", .reach = enter, .keys = Rich()});
    places.push_back({.name = scene + " in play", .reach = play, .keys = Rich(), .shows = "game.pause"});
    places.push_back({.name = scene + " paused",
                      .reach = Then(play, Taps({"game.pause"})),
                      .keys = Rich(),
                      .shows = "pause.resume"});
    places.push_back({.name = scene + " at the offer",
                      .reach = offer,
                      .keys = Rich(),
                      .shows = "continue.video",
                      .isFresh = name == "Connect"});
    // Connect ends only when a clock candy runs out, and taps drop none: a fresh game has one early on.
    places.push_back({.name = scene + " over",
                      .reach = Then(offer, DeclineTheOffer),
                      .keys = Rich(),
                      .shows = "over.home",
                      .isFresh = name == "Connect"});
  }
  return places;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

std::vector<Place> HomePlaces() {
  const Reach dressing = Taps({"room.shop", "shop.dressing"});
  const Reach makeUp = Taps({"room.shop", "shop.makeUp"});
  const Reach deco = Taps({"room.shop", "shop.deco"});
  const Reach album = Taps({"room.shop", "shop.album"});
  const Reach city = Taps({"room.city"});
  const Reach funfair = Taps({"room.city", "city.casino"});
  const Game::Keys noStickersToDraw = Rich({{"Stickers_Won", 0}});
  std::vector<Place> places{
      {.name = "living room", .reach = Taps({}), .keys = Rich(), .shows = "room.kitchen"},
      {.name = "kitchen", .reach = Taps({"room.kitchen"}), .keys = Rich(), .shows = "food.item"},
      {.name = "bathroom", .reach = Taps({"room.bathroom"}), .keys = Rich(), .shows = "bathroom.bath"},
      {.name = "bath",
       .reach = Taps({"room.bathroom", "bathroom.bath"}),
       .keys = Rich(),
       .shows = "bath.back"},
      {.name = "teeth", .reach = Taps({"room.bathroom", "bathroom.teeth"}), .keys = Rich()},
      {.name = "bedroom", .reach = Taps({"room.bedroom"}), .keys = Rich(), .shows = "bedroom.lamp"},
      {.name = "bedroom at night", .reach = Taps({"room.bedroom", "bedroom.light"}), .keys = Rich()},
      {.name = "energy potion",
       .reach = Taps({"room.bedroom"}),
       .keys = Rich({{"Character_BarEnergy", 0.1f}, {"PotionAll", 2}}),
       .shows = "potion.take"},
      {.name = "reminder question",
       .reach = Taps({"room.bedroom", "bedroom.lamp"}),
       .keys = Rich({{"NotifsAsk", 0}}),
       .shows = "remind.yes",
       .isFresh = true},
      {.name = "options", .reach = Taps({"top.options"}), .keys = Rich(), .shows = "options.close"},
      {.name = "options of a child",
       .reach = Taps({"top.options"}),
       .keys = {{"Mute", 0}},
       .shows = "options.close"},
      {.name = "trophies", .reach = Taps({"top.options", "options.achievements"}), .keys = Rich()},
      {.name = "coin packs", .reach = Taps({"top.coinPacks"}), .keys = Rich(), .shows = "coins.close"},
      {.name = "levels", .reach = Taps({"top.level"}), .keys = Rich(), .shows = "levels.back"},
      {.name = "level boost", .reach = Taps({"top.level", "levels.help"}), .keys = Rich()},
      {.name = "level gift",
       .reach = Taps({"top.level", "levels.tile1"}),
       .keys = {{"Level", 1}},
       .shows = "bonus.close"},
      {.name = "level up",
       .reach = [](Game& game) { game.Wait(9); },
       .keys = {{"Level", 1}, {"BarLevel", 200}},
       .shows = "bonus.ok",
       .isFresh = true},
      {.name = "shop", .reach = Taps({"room.shop"}), .keys = Rich(), .shows = "shop.close"},
      {.name = "wardrobe", .reach = dressing, .keys = Rich(), .shows = "dressing.back"},
      {.name = "make-up", .reach = makeUp, .keys = Rich(), .shows = "makeUp.back"},
      {.name = "decoration", .reach = deco, .keys = Rich(), .shows = "deco.back"},
      {.name = "market", .reach = Taps({"room.shop", "shop.market"}), .keys = Rich(), .shows = "market.back"},
      {.name = "market of the poor",
       .reach = Taps({"room.shop", "shop.market", "market.Fruit1"}),
       .keys = {{"Coins", 0}}},
      {.name = "sticker draw", .reach = album, .keys = Rich(), .shows = "draw.open"},
      {.name = "album", .reach = album, .keys = noStickersToDraw, .shows = "album.back"},
      {.name = "album, next page", .reach = Then(album, Taps({"album.next"})), .keys = noStickersToDraw},
      {.name = "sticker packs",
       .reach = Then(album, Taps({"album.packs"})),
       .keys = noStickersToDraw,
       .shows = "stickers.close"},
      {.name = "exchange",
       .reach = Then(album, Taps({"album.exchange"})),
       .keys = noStickersToDraw,
       .shows = "exchange.close"},
      {.name = "studio", .reach = Taps({"room.photo"}), .keys = Rich(), .shows = "photo.shutter"},
      {.name = "studio props", .reach = Taps({"room.photo", "photo.propsTab"}), .keys = Rich()},
      {.name = "studio poses", .reach = Taps({"room.photo", "photo.posesTab"}), .keys = Rich()},
      {.name = "studio photo", .reach = Taps({"room.photo", "photo.shutter"}, 3), .keys = Rich()},
      {.name = "city", .reach = city, .keys = Rich(), .shows = "city.back"},
      {.name = "city close up", .reach = Then(city, Taps({"city.zoom"})), .keys = Rich()},
      {.name = "trips", .reach = Then(city, Taps({"city.travel"})), .keys = Rich(), .shows = "travel.go"},
      {.name = "visit", .reach = Then(city, Taps({"city.travel", "travel.go"}, 2)), .keys = Rich()},
      {.name = "missions",
       .reach = Then(city, Taps({"city.missions"})),
       .keys = Rich(),
       .shows = "missions.back"},
      {.name = "funfair", .reach = funfair, .keys = Rich(), .shows = "funfair.back"},
      {.name = "wheel", .reach = Then(funfair, Taps({"funfair.wheel.open"})), .keys = Rich()},
      {.name = "challenge", .reach = Then(funfair, Taps({"funfair.challenge"})), .keys = Rich()},
      {.name = "games", .reach = Taps({"room.games"}), .keys = Rich(), .shows = "games.back"},
      {.name = "daily gift",
       .reach = [](Game& game) { game.Relaunch(24 * 3600).Wait(3); },
       .keys = {{"Bonus", 0}},
       .shows = "daily.ok",
       .isFresh = true},
      {.name = "seventh day",
       .reach = [](Game& game) { game.Relaunch(24 * 3600).Wait(3).Tap("daily.ok").Wait(2); },
       .keys = {{"Bonus", 6}},
       .shows = "day7.take",
       .isFresh = true},
      {.name = "rating",
       .reach =
           [](Game& game) {
             game.Wait(settle).Find<RateManager>().RatePrompt();
             game.Wait(settle);
           },
       .keys = Rich({{"Rate", 1}}),
       .shows = "rating.close",
       .isFresh = true},
      {.name = "age question", .reach = Taps({}), .isNewPlayer = true, .leadsOn = true},
  };
  for (const std::string category : {"Outfits", "Hats", "Glasses", "Shoes", "Costumes", "Hairs"}) {
    places.push_back({.name = "wardrobe, " + category,
                      .reach = Then(dressing, Taps({"dressing." + category})),
                      .keys = Rich()});
  }
  // The rest of the wardrobe's tabs are further along their strip.
  const Reach swipeTabs = [](Game& game) {
    const Vec2 tabs = game.Locate("dressing.tabs");
    game.Press(tabs + Vec2{290, 0}).Slide(tabs - Vec2{260, 0}, 0.3).Release().Wait(settle);
  };
  for (const std::string category : {"Skins", "Collars", "Ears", "Eyes", "Paintings"}) {
    places.push_back({.name = "wardrobe, " + category,
                      .reach = Then(Then(dressing, swipeTabs), Taps({"dressing." + category})),
                      .keys = Rich(),
                      .shows = "dressing." + category});
  }
  for (const auto& [room, elements] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"kitchen", {"KitchenWall", "KitchenWindow", "KitchenFridge", "KitchenCooker", "KitchenTable"}},
           {"bathroom",
            {"BathroomWall", "BathroomGround", "BathroomCarpet", "BathroomSink", "BathroomBathtub"}},
           {"bedroom", {"RoomWall", "RoomBedside", "RoomLamp", "RoomBed", "RoomPillow"}}}) {
    for (const std::string& element : elements) {
      places.push_back({.name = "decoration, " + element,
                        .reach = Taps({"room." + room, "room.shop", "shop.deco", "deco." + element}),
                        .keys = Rich(),
                        .shows = "deco.back"});
    }
  }
  for (const std::string category : {"Paintings", "Cheeks", "Lips", "Eyes"})
    places.push_back({.name = "make-up, " + category,
                      .reach = Then(makeUp, Taps({"makeUp." + category})),
                      .keys = Rich()});
  for (const std::string element : {"LivingGround", "LivingCarpet", "LivingLeft", "LivingRight"})
    places.push_back(
        {.name = "decoration, " + element, .reach = Then(deco, Taps({"deco." + element})), .keys = Rich()});
  for (int stall = 1; stall < 7; ++stall) {
    std::vector<std::string> taps{"room.shop", "shop.market"};
    taps.insert(taps.end(), stall, "market.next");
    places.push_back(
        {.name = fmt::format("market, stall {}", stall + 1), .reach = Taps(taps), .keys = Rich()});
  }
  const auto tutorial = [](const std::vector<std::string>& taps) {
    return [taps](Game& game) {
      game.Wait(settle);
      for (const std::string& tap : taps) game.Tap(game.Locate(tap)).Wait(tap == "intro.hand" ? 9 : 1.5);
    };
  };
  const Game::Keys atTheIntro{{"Tuto", 1}, {"NotifsAsk", 0}, {"Bonus", 0}};
  for (const auto& [step, taps] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"the egg", {}},
           {"the kitchen", {"intro.hand"}},
           {"the meal", {"intro.hand", "tutorial.pointer"}}}) {
    places.push_back({.name = "tutorial, " + step,
                      .reach = tutorial(taps),
                      .keys = atTheIntro,
                      .isFresh = true,
                      .leadsOn = true});
  }
  return places;
}

std::vector<Place> Places() {
  std::vector<Place> places = HomePlaces();
  for (Place& place : GamePlaces()) places.push_back(std::move(place));
  return places;
}

std::vector<std::string> Languages() {
  const char* chosen = std::getenv("SCREENS_LANGUAGES");
  if (!chosen) return {"English", "German", "Russian", "Thai", "Japanese"};
  std::vector<std::string> names;
  if (std::string_view(chosen) == "all") {
    const auto table = nlohmann::json::parse(std::ifstream(Window::AssetFolder() / "data/languages.json"));
    for (auto language = table.begin(); language != table.end(); ++language) names.push_back(language.key());
    return names;
  }
  std::istringstream list(chosen);
  for (std::string name; list >> name;) names.push_back(name);
  return names;
}

// The smallest and worst of what the tour saw, and the faults, each once.
struct Findings {
  int screens = 0;
  float leastFit = 1;
  std::string leastFitAt;
  float leastEm = 1000;
  std::string leastEmAt;
  float leastTouch = 1000;
  std::string leastTouchAt;
  std::map<std::string, std::string> faults;
};

class Tour {
 public:
  explicit Tour(std::string language) : language(std::move(language)) {}

  // Runs `look` on the place, reached anew: after a relaunch, or in a game of its own where the place needs
  // an empty save or a fresh one.
  void At(const Place& place, const std::function<void(Game&)>& look) {
    const PlaytestDef def{.size = ScreenSize(), .language = language};
    // Only one game runs at a time.
    if (place.isNewPlayer || place.isFresh) lasting.reset();
    if (place.isNewPlayer) {
      Game game = Game::NewPlayer(def);
      Arrive(game, place, look);
    } else if (place.isFresh) {
      Game game(place.keys, def);
      Arrive(game, place, look);
    } else {
      if (!lasting) {
        lasting = std::make_unique<Game>(place.keys, def);
      } else {
        lasting->Relaunch(0, PastFirstRun(place.keys)).Wait(0);
      }
      Arrive(*lasting, place, look);
    }
  }

  void LookAtTextsAndSizes(Game& game, const Place& place) {
    ++findings.screens;
    for (const Playtest::Text& text : game.Texts()) {
      if (text.text.empty()) continue;
      const std::string label = fmt::format("{}, {} \"{}\"", language, text.name, text.text);
      const std::string where = fmt::format("{} on the {}", label, place.name);
      if (text.fit < findings.leastFit) {
        findings.leastFit = text.fit;
        findings.leastFitAt = where;
      }
      if (text.size < findings.leastEm) {
        findings.leastEm = text.size;
        findings.leastEmAt = where;
      }
      if (text.isCut)
        Fault(label, fmt::format("{}: cut, at {:.0f}% in {} lines", where, text.fit * 100, text.lines));
      if (text.fit < leastFit)
        Fault(label, fmt::format("{}: shrunk to {:.0f}% in {} lines", where, text.fit * 100, text.lines));
      if (text.size < leastEm)
        Fault(label, fmt::format("{}: an em drawn {:.1f} units high", where, text.size));
    }
    for (const Playtest::Control& control : game.Controls()) {
      const Vec2 size = control.box.Size();
      const std::string where = fmt::format("{} on the {}", control.name, place.name);
      if (std::min(size.x, size.y) < findings.leastTouch) {
        findings.leastTouch = std::min(size.x, size.y);
        findings.leastTouchAt = where;
      }
      if (size.x < leastTouch - 0.5f || size.y < leastTouch - 0.5f)
        Fault(control.name, fmt::format("{}: {:.0f} × {:.0f} units to touch", where, size.x, size.y));
    }
  }

  // Taps each control, each time on the screen as it was reached.
  void ListenToEachControl(const Place& place) {
    std::vector<std::string> names;
    At(place, [&](Game& game) {
      for (const Playtest::Control& control : game.Controls()) {
        if (!control.takesDrags) names.push_back(control.name);
      }
    });
    std::size_t next = 0;
    for (bool arrived = true; arrived && next < names.size();) {
      arrived = false;
      At(place, [&](Game& game) {
        arrived = true;
        const std::size_t first = next;
        for (; next < names.size(); ++next) {
          if (!game.CanReach(names[next])) {
            // Gone by itself or through a tap before: the next game starts afresh.
            if (next > first) return;
            continue;
          }
          game.Playtest::Events();
          game.Tap(names[next]).Wait(0.2);
          if (game.Events("sound").empty()) Fault(fmt::format("{}, {}: silent", place.name, names[next]));
          // The sound switch silences what follows; the relaunch turns it on again.
          if (names[next].ends_with(".sound")) {
            ++next;
            return;
          }
        }
      });
    }
  }

  void FollowTheWayBack(Game& game, const Place& place) {
    std::vector<std::string> taken;
    std::map<std::string, int> tried;
    for (int step = 0; step < stepsHome; ++step) {
      if (IsInLivingRoom(game)) return;
      const std::vector<Playtest::Control> controls = game.Controls();
      const Playtest::Control* chosen = nullptr;
      for (const char* way : waysBack) {
        for (const Playtest::Control& control : controls) {
          const bool fits =
              std::string_view(way).starts_with('.') ? control.name.ends_with(way) : control.name == way;
          if (!chosen && fits && tried[control.name] < 2) chosen = &control;
        }
      }
      if (!chosen) break;
      ++tried[chosen->name];
      taken.push_back(chosen->name);
      game.Tap(chosen->name).Wait(settle);
    }
    if (!IsInLivingRoom(game)) {
      std::vector<std::string> names;
      for (const Playtest::Control& control : game.Controls()) names.push_back(control.name);
      Fault(fmt::format("{}: no way back; took {}, and then found only {}", place.name, fmt::join(taken, " "),
                        fmt::join(names, " ")));
    }
  }

  Findings findings;
  const std::string language;

 private:
  void Arrive(Game& game, const Place& place, const std::function<void(Game&)>& look) {
    try {
      place.reach(game);
      if (!place.shows.empty() && !game.CanReach(place.shows)) {
        std::vector<std::string> names;
        for (const Playtest::Control& control : game.Controls()) names.push_back(control.name);
        Fault(fmt::format("{}, {}: the tour went astray, {} is not there but {}", language, place.name,
                          place.shows, fmt::join(names, " ")));
        return;
      }
      look(game);
    } catch (const PlaytestError& error) {
      Fault(fmt::format("{}, {}: {}", language, place.name, error.what()));
    }
  }

  // A fault of something shown on many screens is told once, with the first of them.
  void Fault(const std::string& of, std::string fault) { findings.faults.emplace(of, std::move(fault)); }
  void Fault(const std::string& fault) { Fault(fault, fault); }

  std::unique_ptr<Game> lasting;
};

void Report(const Findings& findings, const std::string& language) {
  fmt::print(
      "{}: {} screens; smallest fit {:.2f} ({}), smallest em {:.1f} ({}), smallest touch {:.0f} ({})\n",
      language, findings.screens, findings.leastFit, findings.leastFitAt, findings.leastEm,
      findings.leastEmAt, findings.leastTouch, findings.leastTouchAt);
  for (const auto& [of, fault] : findings.faults) ADD_FAILURE() << fault;
}

class EveryScreenIn : public testing::TestWithParam<std::string> {};

// Where the tour keeps a picture of each screen, if anywhere.
std::optional<std::filesystem::path> ShotsFolder(const std::string& language) {
  const char* chosen = std::getenv("SCREENS_SHOTS");
  if (!chosen) return std::nullopt;
  std::filesystem::path folder = std::filesystem::path(chosen) / language;
  std::filesystem::create_directories(folder);
  return folder;
}

TEST_P(EveryScreenIn, EachTextFitsAndEachControlIsBigEnough) {
  Tour tour(GetParam());
  const auto shots = ShotsFolder(GetParam());
  int shown = 0;
  for (const Place& place : Places()) {
    tour.At(place, [&](Game& game) {
      tour.LookAtTextsAndSizes(game, place);
      if (shots) game.Shot(*shots / fmt::format("{:03} {}.png", ++shown, place.name));
    });
  }
  Report(tour.findings, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenIn, testing::ValuesIn(Languages()),
                         [](const auto& language) { return language.param; });

// Each control is tapped on its screen reached anew, in English: the home screens and the games apart, so
// that the two halves run side by side.
void ListenAndGoBack(const std::vector<Place>& places) {
  Tour tour("English");
  for (const Place& place : places) {
    tour.ListenToEachControl(place);
    if (!place.leadsOn) tour.At(place, [&](Game& game) { tour.FollowTheWayBack(game, place); });
  }
  for (const auto& [of, fault] : tour.findings.faults) ADD_FAILURE() << fault;
}

TEST(EveryScreen, EachControlAtHomeSoundsAndEachScreenHasAWayBack) { ListenAndGoBack(HomePlaces()); }

TEST(EveryScreen, EachControlOfTheGamesSoundsAndEachStateHasAWayBack) { ListenAndGoBack(GamePlaces()); }

}  // namespace
}  // namespace zib
