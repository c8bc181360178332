/*
 * Follows missions from their trigger to their reward. A mission completes when a saved counter
 * reaches its threshold or when a hidden object is tapped; a panel then announces it and leads to
 * the mission cards or to the item it unlocks. Its 10 points are paid when the missions page is
 * closed, and not while the pet sleeps. The tests shorten the way by setting counters, granting
 * rewards or showing objects directly.
 */
#include <fmt/core.h>

#include "rewards/missions/MissionsManager.h"
#include "support/Game.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

// Far from the next level.
Game::Keys Player(Game::Keys keys = {}) {
  // insert() does not replace, so a test that passes its own Level keeps it.
  keys.insert({{"Level", 30}, {"BarLevel", 0}});
  return keys;
}

MissionsManager& Missions(Game& game) { return game.Find<MissionsManager>(); }

TEST(Missions, ACounterCompletesItsMissionAtTheThresholdAndOnlyOnce) {
  using M = MissionsManager;
  Game game(Player());
  // The mission, its saved counter, the threshold and the method that compares them.
  for (const auto& [mission, counter, threshold, check] : {std::tuple{11, "feeder", 100, &M::Feed},
                                                           {12, "traveler", 5, &M::Travel},
                                                           {13, "Travel_Like_Get", 50, &M::Like},
                                                           {14, "sleeper", 10, &M::Energy},
                                                           {15, "washTumbit", 10, &M::Wash},
                                                           {16, "photographer", 1, &M::Share},
                                                           {17, "wheelOfFortune", 5, &M::Wheel}}) {
    SCOPED_TRACE(counter);
    // One below, at and one above the threshold. The last finds the mission already complete, so
    // its flag stays set but no second panel may open.
    for (const int count : {threshold - 1, threshold, threshold + 1}) {
      game.Prefs().SetInt(counter, count);
      (Missions(game).*check)();
      EXPECT_EQ(game.Int(fmt::format("Mission{}", mission)), count >= threshold);
      ASSERT_EQ(game.Wait(2).Shows("missionDone"), count == threshold);
      if (count != threshold) continue;
      EXPECT_TRUE(game.Tap("missionDone.close").Wait(1).Shows(fmt::format("missions.{}.done", mission)));
      game.Tap("missions.back");
    }
  }
  // Seven missions at 10 points each; a mission paid twice would show here.
  EXPECT_EQ(game.Int("BarLevel"), 70);
}

TEST(Missions, EveryDonePanelLeadsToItsOwnItemWhichIsThenFree) {
  Game game(Player());
  for (int mission = 1; mission <= ItemList::missionCount; ++mission) {
    SCOPED_TRACE(mission);
    Missions(game).GiveMissionReward(mission);
    game.Wait(0.6);
    // The result is dropped on purpose: the sounds so far are taken out, so the count below covers
    // only the tap that follows.
    game.Events("sound");
    game.Tap("missionDone.show").Wait(0.6);
    // Missions 31 and 32 reward skies, which open among the decorations and not in the dressing
    // room, so the way back differs too.
    EXPECT_EQ(std::ranges::count(game.Events("sound"), "Ui/sky"), mission > 30 ? 1 : 0) << "browsed to";
    game.Tap("item.buy");
    const Catalogue& opened = *game.Find<Custom>().Opened();
    // The panel must have opened the catalogue at the very item that names this mission as its
    // source.
    EXPECT_EQ(opened.items[opened.ItemOrder()].surprise, mission);
    EXPECT_TRUE(opened.IsOwned(opened.ItemOrder()));
    game.Tap(mission > 30 ? "deco.back" : "dressing.back");
  }
  EXPECT_EQ(game.Int("Coins"), 200);
}

TEST(Missions, EachCardShowsTheThingThatItsMissionUnlocks) {
  Game game(Player());
  Missions(game).Open();
  for (int mission = 1; mission <= ItemList::missionCount; ++mission) {
    // The first card of each page needs a moment for the page to settle; after the last one the
    // test turns the page.
    if (mission % MissionsManager::perPage == 1) game.Wait(1);
    const MissionReward reward = Missions(game).Reward(mission);
    EXPECT_THAT(game.PicturesOn(fmt::format("missions.{}", mission)),
                testing::Contains(reward.catalogue.Thumbnail(reward.index)))
        << mission;
    if (mission % MissionsManager::perPage == 0) game.Tap("missions.next");
  }
}

TEST(Missions, ThePagesGoRoundAndTheirPointsWaitWhileThePetSleeps) {
  Game game(Player({{"Character_BarEnergy", 0.2f}}));
  game.Wait(2).Tap("hidden.20").Wait(1).Tap("missionDone.close");
  game.Tap("room.bedroom").Wait(1).Tap("bedroom.light").Wait(1);
  Missions(game).Open();
  EXPECT_TRUE(game.Wait(1).Tap("missions.previous").Wait(1).CanReach("missions.32"));
  EXPECT_TRUE(game.Tap("missions.next").Wait(1).CanReach("missions.1"));
  // Closing the page would normally pay the 10 points of the object found above, but the pet is
  // asleep.
  EXPECT_EQ(game.Tap("missions.back").Int("BarLevel"), 0);
  // Read after the light is on again, so that only the mission's points can make up the difference
  // of 10.
  const int points = game.Wait(1).Tap("bedroom.light").Wait(1).Int("BarLevel");
  Missions(game).Open();
  EXPECT_EQ(game.Wait(1).Tap("missions.back").Int("BarLevel"), points + 10);
}

TEST(Missions, TheTenthBathIsAnnouncedWhenTheShowerIsLetGoAndLeavesThePetDressed) {
  Game game(Player({{"washTumbit", 9}, {"Dirt_Time", 50000.f}}));
  bool isDressed = true;
  // Each look that is shown overwrites the flag, so at the end it tells how the pet was last
  // dressed.
  game.Find<DressingRoom>().shown.Connect([&isDressed](const Look& look) { isDressed = !look.isUndressed; });
  game.Wait(2).Tap("room.bathroom").Wait(1).Tap("bathroom.bath").Wait(1);
  // The shower is still held down here. The tenth bath is saved at once, but its panel has to wait
  // for the release.
  game.Drag("bath.sponge", "pet.head").Wait(0.5).Press("bath.shower").Wait(4);
  EXPECT_EQ(game.Int("Mission15"), 1);
  EXPECT_FALSE(game.Shows("missionDone"));
  game.Release().Wait(1).Tap("missionDone.close").Tap("missions.back").Wait(1);
  EXPECT_EQ(game.Int("BarLevel"), 50 + 10);
  EXPECT_TRUE(isDressed);
  EXPECT_TRUE(game.Tap("bathroom.bath").Wait(1).CanReach("bath.shower"));
}

TEST(Missions, TheHundredthMealWaitsForTheNextMouthfulToBePutDown) {
  Game game(Player({{"feeder", 99}, {"Fruit1", 3}, {"Character_BarFood", 0.1f}}));
  // This meal is the hundredth. The next piece is picked up 0.4 s later, before the panel can
  // open.
  game.Wait(2).Tap("room.kitchen").Wait(1).Drag("food.item", "pet.mouth").Wait(0.4);
  EXPECT_FALSE(game.Press("food.item").Slide("pet.mouth", 2).Shows("missionDone"));
  game.Release().Wait(1).Tap("missionDone.close").Tap("missions.back").Wait(1);
  // Two of the three pieces are eaten, as the second is let go over the mouth.
  EXPECT_EQ(game.Int("Fruit1"), 1);
  EXPECT_TRUE(game.CanReach("food.item"));
}

TEST(HiddenObjects, TheyGetCommonerWithTheLevelAndAFoundOneNeverComesBack) {
  // The chance is one in this number, so a smaller one means that the object appears more often.
  for (const auto& [level, chance] : {std::pair{1, 24}, {10, 15}, {60, 5}}) {
    Game game({{"Level", level}, {"Mission18", 1}});
    constexpr int draws = 3000;
    std::map<int, int> shown;
    for (int draw = 0; draw < draws; ++draw) {
      Missions(game).InitMissions();
      for (const auto& [mission, object] : Missions(game).widgets.missionActive) {
        shown[mission] += object->IsActive();
        // Hidden again, so the next draw starts without the object and cannot count this one
        // twice.
        object->Hide();
      }
    }
    EXPECT_EQ(shown[18], 0);
    EXPECT_EQ(shown[20], draws);
    const double expected = static_cast<double>(draws) / chance;
    // A quarter either way is allowed for luck: one in 24 of 3000 draws gives 125, with about 31
    // to spare.
    EXPECT_NEAR(shown[19], expected, expected / 4) << level;
  }
}

TEST(HiddenObjects, EachInARoomCanBeTappedAndIsClearOfEveryControl) {
  for (const int height : {1280, 1680}) {
    Game game(Player({{"Character_Grow", 9}, {"Level_Diamonds_Bonus", 2}}), {.size = {720, height}});
    // Shown by hand, since some of them would otherwise appear only by chance.
    for (const auto& [mission, object] : Missions(game).widgets.missionActive) object->Show();
    int found = 0;
    for (const char* room : {"room.living", "room.kitchen", "room.bathroom", "room.bedroom"}) {
      const std::vector<Playtest::Control> controls = game.Wait(2).Tap(room).Wait(1).Controls();
      for (const Playtest::Control& hidden : controls) {
        if (!hidden.name.starts_with("hidden.")) continue;
        for (const Playtest::Control& other : controls)
          EXPECT_EQ(hidden.box.Overlaps(other.box), &hidden == &other) << hidden.name << ", " << other.name;
        EXPECT_FALSE(game.Tap(hidden.name).Wait(1).Tap("missionDone.close").Shows(hidden.name));
        ++found;
      }
    }
    EXPECT_EQ(found, 9);
  }
}

TEST(HiddenObjects, ThoseInTheCityCanBePannedToAndTheirRewardLeadsBackThere) {
  Game game(Player());
  game.Wait(2).Tap("room.city");
  for (const int mission : {19, 27, 28, 30}) {
    const std::string name = fmt::format("hidden.{}", mission);
    Missions(game).widgets.missionActive.at(mission)->Show();
    const Vec2 middle{360, 640};
    const Vec2 away = game.Wait(1).Locate(name) - middle;
    // Drags by 0.8 of the distance, centred on the screen. An object 500 to the right takes the
    // finger from x = 560 to x = 160 and, if the city follows it, ends 100 from the middle.
    game.Press(middle + away * 0.4f).Slide(middle - away * 0.4f, 0.5).Wait(0.3).Release().Wait(1);
    // Leaving the dressing room must lead back to the city, or the next object could not be found.
    game.Tap(name).Wait(1).Tap("missionDone.show").Wait(1).Tap("dressing.back");
  }
  EXPECT_EQ(game.Wait(1).Tap("city.missions").Wait(1).TextOf("missions.tally"), "4/32");
  EXPECT_TRUE(game.Tap("missions.back").Wait(1).CanReach("city.back"));
  EXPECT_EQ(game.Int("BarLevel"), 40);
}

}  // namespace
}  // namespace zib
