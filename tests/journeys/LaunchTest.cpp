/*
 * Covers the start of a game: what a first launch writes, how a damaged save is taken up again,
 * how broken data files end the launch, and that a seed settles the whole run. Launches that
 * should succeed go through Game and its Relaunch, which starts again on the same save with the
 * listed values changed. Launches that should fail build a Playtest on a copy of the assets with
 * one file replaced, and the thrown message is checked.
 */
#include "engine/core/FatalError.h"
#include "shell/Loader.h"
#include "shell/Sound.h"
#include "support/EditedAssets.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Launch, ANewPlayerGetsTheStartingState) {
  // The fixed clock is what makes Today 31 and sessionStartHour 7 below.
  Game game = Game::NewPlayer({.now = "2026-01-31T07:40:00"});
  const SavedValues expected{{"FirstLaunch", 1},
                             {"Version", 1.8f},
                             {"LevelProgress", 2},
                             {"Today", 31},
                             {"sessionStartHour", 7},
                             {"BarLevel", 101},
                             {"Character_BarLife", 0.8f},
                             {"UserName", ""},
                             {"Kitchen_Custom_CookerInit", 1},
                             {"Character_Custom_Costumes26", 1}};
  // A superset check, so further saved values do not fail the test; those that must be absent are
  // asked for by name.
  EXPECT_THAT(game.Prefs().All(), testing::IsSupersetOf(expected));
  EXPECT_FALSE(game.Prefs().Has("Mute"));
  EXPECT_EQ(game.Find<Loader>().Coins(), 200);
  EXPECT_EQ(game.Find<Loader>().Diamonds(), 5);
  EXPECT_EQ(game.GetApp().GetShell().timeDiff, 0);
  EXPECT_FALSE(game.GetApp().GetShell().newDay);

  // One balance is absent and the other is not a number. Both must read as 0 and not be topped up
  // to the starting 200 and 5. The relaunch comes 5 * 3600 seconds later, yet the session's start
  // hour stays 7.
  game.Relaunch(5 * 3600, PastFirstRun({{"FirstLaunch", 7}, {"Coins", std::nullopt}, {"Diamonds", "many"}}));
  EXPECT_EQ(game.TextOf("top.coins"), "0");
  EXPECT_EQ(game.TextOf("top.diamonds"), "0");
  EXPECT_EQ(game.GetApp().GetShell().sessionStartHour, 7);
}

TEST(Launch, ASaveThatLostItsFirstLaunchMarkKeepsAllThatItHolds) {
  // Absent, zero, text and a fraction all count as a lost mark. The launch then writes the mark
  // again and restarts the tutorial, but leaves balances, stock and outfits alone.
  const std::optional<Preferences::Value> lostMarks[] = {std::nullopt, 0, "garbage", 1.5f};
  for (const auto& lost : lostMarks) {
    Game game({{"Coins", 5000}, {"Diamonds", 70}, {"Fruit3", 7}, {"Character_Custom_OutfitsInit", 2}});
    game.Relaunch(60, {{"FirstLaunch", lost}}).Wait(1);
    EXPECT_EQ(game.Find<Loader>().Coins(), 5000);
    EXPECT_EQ(game.Find<Loader>().Diamonds(), 70);
    EXPECT_EQ(game.Int("Fruit3"), 7);
    EXPECT_EQ(game.Int("Character_Custom_OutfitsInit"), 2);
    EXPECT_EQ(game.Int("Tuto"), 0) << "the tutorial starts over";
    EXPECT_EQ(game.Int("FirstLaunch"), 1);
  }
}

TEST(Launch, ABrokenDataFileStopsItWithOneLineAndLeavesNoHalfOfAFirstLaunch) {
  struct Row {
    std::string file, contents, reason;
  };
  // In the last row the coins are valid and the level is not, so a launch that stored values while
  // reading them would leave 200 coins behind.
  const Row rows[] = {{"data/settings.json", "{\n\"links\": ", "parse error"},
                      {"data/languages.json", R"({"English": {"language": "ENGLISH", "font": "None"}})",
                       "English.font: is not one"},
                      {"locale/ENGLISH/shell.json", R"({"Options": 3})", "Options: must be a text"},
                      {"data/firstLaunch.json", R"({"ints": {"Coins": 200, "Level": "one"}})",
                       "ints.Level: must be a whole number"}};
  for (const Row& row : rows) {
    const EditedAssets assets(EditedAssets::Files{{row.file, row.contents}});
    const TempDir save;
    // The newline check matters most for the first row, whose broken text itself spans two lines.
    EXPECT_THAT([&] { Playtest({.save = save.Path(), .assets = assets.Path()}); },
                testing::ThrowsMessage<FatalError>(
                    AllOf(HasSubstr(row.file), HasSubstr(row.reason), Not(HasSubstr("\n")))));
    // Opens the same folder afresh, so it sees what reached the disk and not what the failed game
    // held in memory.
    EXPECT_THAT(Preferences(save.Path()).All(), testing::IsEmpty()) << row.file;
  }
}

// Either would be found only when the player opens the tab or the mission's reward.
TEST(Launch, ACatalogueWithoutTheItemThatATabOrAMissionOpensStopsIt) {
  // The first catalogue ends at item 2 while its tab begins at 9. The second rewards mission 31
  // but leaves mission 32 without an item.
  const std::tuple<std::string, std::string, std::string> rows[] = {
      {"data/catalogues/Ears.json",
       R"({"Ears1": {"level": 1, "coins": 110}, "Ears2": {"level": 1, "mission": 24}})",
       "data/catalogues/Ears.json: top level: has no item 9, where its tab begins"},
      {"data/catalogues/LivingSky.json",
       R"({"LivingSky1": {"level": 1, "free": true}, "LivingSky2": {"level": 1, "mission": 31}})",
       "data/missions.json: missions: mission 32 is the reward of no item in data/catalogues"}};
  for (const auto& [file, contents, message] : rows) {
    const EditedAssets assets(EditedAssets::Files{{file, contents}});
    const TempDir save;
    EXPECT_THAT([&] { Playtest({.save = save.Path(), .assets = assets.Path()}); },
                testing::ThrowsMessage<FatalError>(HasSubstr(message)));
  }
}

TEST(Launch, TheSameSeedGivesTheSameGame) {
  const auto play = [](std::uint64_t seed) {
    Game game({}, {.seed = seed, .size = {180, 320}});
    // Every round taps and asks for a bubble sound, which gives the seed many chances to show in
    // the list of sounds.
    for (int contact = 0; contact < 40; ++contact) game.Tap(Vec2{90, 170}).Wait(0.5).Find<Sound>().Bubble();
    game.Find<Loader>().LoadParticle();
    game.Wait(0.5);
    return std::tuple{game.Events("sound"), game.Prefs().All(), game.Pixels()};
  };
  const auto first = play(7);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the saved values and pixels.
  EXPECT_TRUE(play(7) == first);
  EXPECT_NE(std::get<0>(play(8)), std::get<0>(first));
}

}  // namespace
}  // namespace zib
