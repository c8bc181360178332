// The seeded monkey, from a new save and from a rich one, with and without spoilt keys. A short run here;
// MONKEY_SEEDS, MONKEY_STEPS and MONKEY_FIRST_SEED in the environment make it as long as wanted.
#include <fmt/ranges.h>

#include <cstdlib>

#include "journeys/Monkey.h"
#include "minigames/GameList.h"

namespace zib {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// A grown-up far on: rich, stocked, with stickers to draw and items of every kind owned.
Playtest::Keys RichSave() {
  Playtest::Keys keys{{"Coins", 400000},     {"Diamonds", 40000},    {"Level", 40},
                      {"Character_Grow", 9}, {"Stickers_Won", 30},   {"Level_Diamonds_Bonus", 40},
                      {"PotionFood", 5},     {"PotionAll", 5},       {"PotionBaby", 2},
                      {"PotionAdult", 2},    {"Review_AskedDay", 0}, {"Photo_Shot", 1},
                      {"IsCoppa", 2}};
  for (const char* stall : {"Fruit", "Vegetable", "Drink", "Candy", "Dessert", "FastFood", "Special"}) {
    for (int item = 1; item <= 6; ++item) keys[fmt::format("{}{}", stall, item)] = 12;
  }
  for (const char* category :
       {"Hats", "Glasses", "Shoes", "Outfits", "Costumes", "Skins", "Collars", "Paintings"}) {
    for (int item = 1; item <= 5; ++item) keys[fmt::format("Character_Custom_{}{}", category, item)] = 1;
  }
  for (const char* element : {"Living_Custom_Sky", "Living_Custom_Carpet", "Room_Custom_Bed",
                              "Kitchen_Custom_Table", "Bathroom_Custom_Bathtub"}) {
    for (int item = 1; item <= 4; ++item) keys[fmt::format("{}{}", element, item)] = 1;
  }
  return keys;
}

// Every place a player can go: the scenes and rooms, each screen by its controls' first word, and every game.
std::vector<std::string> Everywhere() {
  std::vector<std::string> places{"_Main", "room.living", "room.kitchen", "room.bathroom", "room.bedroom",
                                  "shop",  "dressing",    "makeUp",       "deco",          "market",
                                  "games", "city",        "funfair",      "missions",      "daily",
                                  "wheel", "challenge",   "travel",       "visit",         "album",
                                  "photo", "options",     "achievements", "leaderboard",   "rating"};
  for (const GameDef& game : GameList()) places.push_back(game.Scene());
  return places;
}

struct Kind {
  int number;
  const char* name;
  bool isRich;
  bool writesOddKeys;
};

TEST(Monkey, PlaysOnWithNothingLostAndTheLivingRoomAlwaysInReach) {
  const int seeds = FromEnvironment("MONKEY_SEEDS", 1);
  const int steps = FromEnvironment("MONKEY_STEPS", 150);
  const int firstSeed = FromEnvironment("MONKEY_FIRST_SEED", 1);
  MonkeyFigures total;
  Monkey::Taps taps;
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    for (const Kind kind :
         {Kind{0, "new", false, false}, Kind{1, "rich", true, false}, Kind{2, "spoilt", true, true}}) {
      const PlaytestDef def{.seed = static_cast<std::uint64_t>(seed)};
      Game game = kind.isRich ? Game(RichSave(), def) : Game::NewPlayer(def);
      Monkey monkey(game, (seed << 2) + kind.number, kind.writesOddKeys, taps);
      bool isSound = true;
      for (int step = 0; step < steps && isSound; ++step) isSound = monkey.Step();
      if (isSound) monkey.GoHome();
      const MonkeyFigures& figures = monkey.Figures();
      fmt::print(
          "monkey {} seed {}: {} steps, {:.1f} h forward ({:.2f} h played), {:.1f} h back, {} backgrounds, "
          "{} relaunches, {} odd keys, {} homecomings\n",
          kind.name, seed, figures.steps, figures.secondsForward / 3600, figures.secondsPlayed / 3600,
          figures.secondsBack / 3600, figures.backgrounds, figures.relaunches, figures.oddKeysWritten,
          figures.homecomings);
      total += figures;
    }
  }
  std::vector<std::string> missed;
  for (const std::string& place : Everywhere()) {
    if (!total.reached.contains(place)) missed.push_back(place);
  }
  fmt::print("monkey in all: {} steps, {:.1f} h forward ({:.2f} h played), {:.1f} h back; not reached: {}\n",
             total.steps, total.secondsForward / 3600, total.secondsPlayed / 3600, total.secondsBack / 3600,
             fmt::join(missed, " "));
  // A short run goes only so far.
  if (std::getenv("MONKEY_STEPS")) {
    EXPECT_THAT(missed, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace zib
