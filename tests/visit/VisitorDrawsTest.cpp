/*
 * Calls the functions that make up a random visitor directly, without a game, and checks level,
 * boost, likes, needs, look and home. Each test seeds its own Random, so a failure can be
 * repeated. Hard limits are asserted on every draw, while shares and variety are judged over
 * hundreds or thousands of draws with some tolerance.
 */
#include <gmock/gmock.h>

#include "home/DecorElement.h"
#include "visit/VisitorDraws.h"

namespace zib {
namespace {

using namespace visitor;
using enum Category;

TEST(VisitorDraws, HalfTheVisitorsAreBeginnersAndTheBoostAndLikesGrowWithTheLevel) {
  Random random(7);
  int below25 = 0;
  for (int i = 0; i < 4000; ++i) {
    const int level = DrawLevel(random);
    ASSERT_TRUE(level >= 1 && level <= highestLevel) << level;
    below25 += level < 25;
  }
  // The half who are beginners are all below 25, and 1/16 means that one in eight of the others is
  // too: 0.5625 in all, or about 2250 of 4000.
  EXPECT_NEAR(below25 / 4000.0, 0.5 + 1 / 16.0, 0.03);

  // Several rows sit on the two sides of a step: level 4 gives at most 4 and level 5 at least 5,
  // and the same holds between 19 and 20 and between 59 and 60.
  const std::tuple<int, int, int> boosts[] = {{1, 0, 4},     {4, 0, 4},      {5, 5, 9},
                                              {19, 10, 19},  {20, 20, 39},   {39, 40, 59},
                                              {59, 80, 119}, {60, 120, 149}, {99, 120, 149}};
  for (const auto& [level, low, high] : boosts) {
    for (int i = 0; i < 200; ++i) {
      const int boost = DrawBoost(random, level);
      ASSERT_TRUE(boost >= low && boost <= high) << level << ": " << boost;
    }
  }
  for (int i = 0; i < 500; ++i) {
    // Pairs the lowest level with its highest boost, and then level 99 with its lowest, so that
    // both limits are tested where they are tightest.
    EXPECT_LE(DrawLikes(random, 1, 4), 34);
    EXPECT_GE(DrawLikes(random, 99, 120), 99 + 1000);
  }
}

TEST(VisitorDraws, TheStageFollowsTheLevelUpToTheEighth) {
  // Five levels make a stage: 20 gives (20 - 1) / 5 + 1 = 4 in whole numbers. From 36 on the stage
  // stays at 8.
  for (const auto& [level, stage] : {std::pair{1, 1}, {5, 1}, {6, 2}, {20, 4}, {35, 7}, {36, 8}, {99, 8}})
    EXPECT_EQ(StageOf(level), stage) << level;
}

TEST(VisitorDraws, NeedsKeepToTheirProfilesAndALowOneIsLowInAll) {
  Random random(3);
  int allLow = 0;
  for (int i = 0; i < 2000; ++i) {
    const Needs needs = DrawNeeds(random);
    // Food alone may go past full, up to 1.2.
    ASSERT_TRUE(needs.foodNow >= 0 && needs.foodNow <= 1.2f);
    for (float need : {needs.joyNow, needs.energyNow, needs.lifeNow}) ASSERT_TRUE(need >= 0 && need <= 1);
    // The largest of the four is at most a half only when all of them are.
    allLow += std::max({needs.foodNow, needs.joyNow, needs.energyNow, needs.lifeNow}) <= 0.5f;
  }
  EXPECT_NEAR(allLow / 2000.0, 0.25, 0.04);
}

class Draws : public testing::Test {
 protected:
  // Declared before clothes, which is built from it.
  Resources resources{ZIB_SOURCE_DIR "/assets"};
  Clothes clothes{resources};
};

TEST_F(Draws, AVisitorAlwaysHasEyesAndASkinAndFromLevelFifteenAnOutfit) {
  Random random(11);
  int outfits = 0;
  for (int i = 0; i < 1000; ++i) {
    Look look;
    // At the highest level nothing is refused, so what is worn is what was drawn.
    DrawLook(random, highestLevel, clothes, look);
    ASSERT_GE(look.item[Eyes], 1);
    ASSERT_GE(look.item[Skins], 1);
    outfits += look.item[Outfits] != 0;
    // Nothing to wear shoes with: no shoes.
    if (look.item[Outfits] == 0 && look.item[Costumes] == 0) {
      // Item 0 means that nothing is worn in the slot.
      EXPECT_EQ(look.item[Shoes], 0);
    }
  }
  EXPECT_GT(outfits, 900);
}

TEST_F(Draws, TheHairThatACostumeBringsComesInADrawnColour) {
  Random random(3);
  std::set<int> colors;
  for (int i = 0; i < 1000; ++i) {
    Look look;
    DrawLook(random, highestLevel, clothes, look);
    if (!look.isCostumes[Hairs] || clothes[Costumes][look.item[Costumes]].hairs == 0) continue;
    ASSERT_GE(look.hairsColor, 1);
    ASSERT_LE(look.hairsColor, clothes.HairColorCount());
    colors.insert(look.hairsColor);
  }
  EXPECT_GE(colors.size(), 5);
}

TEST_F(Draws, ARefusedItemLeavesWhatTheLastVisitorHad) {
  Random random(5);
  Look look;
  look.item[Hats] = 7;
  int kept = 0;
  for (int i = 0; i < 300; ++i) {
    // Each draw starts from the same earlier look, so a hat replaced in one round is back in the
    // next.
    Look next = look;
    DrawLook(random, 1, clothes, next);
    // At level 1 some hats are refused, and a refusal must leave the slot as it was instead of
    // clearing it.
    kept += next.item[Hats] == 7;
  }
  EXPECT_GT(kept, 0);
}

TEST_F(Draws, AHomeIsOftenOfOneThemeAndEveryPieceIsInItsCatalogue) {
  const auto defs = resources.Read("data/rooms").Items();
  // Owns the lists through pointers, because the catalogues below keep their plain addresses,
  // which must hold while this vector grows.
  std::vector<std::unique_ptr<ItemList>> lists;
  std::vector<RoomCatalogue> rooms;
  for (const int room : {0, 3, 2, 1}) {
    const Data& def = defs.at(room);
    // Valid until the next emplace_back on rooms, so it is used within this round only.
    RoomCatalogue& catalogue = rooms.emplace_back();
    for (const char* layer : {"behindPet", "beforePet"}) {
      for (const Data& element : def.Items(layer)) {
        const std::string name = def["name"].String() + element.String();
        catalogue.elements.push_back(
            {name, lists.emplace_back(std::make_unique<ItemList>(resources, name)).get()});
      }
    }
  }
  Random random(9);
  int wholeHomes = 0;
  for (int i = 0; i < 1000; ++i) {
    std::map<std::string, int> decor;
    DrawHome(random, highestLevel, rooms, decor);
    std::set<int> themes;
    for (const RoomCatalogue& room : rooms) {
      for (const auto& [name, items] : room.elements) {
        ASSERT_TRUE(decor.contains(name)) << name;
        // Items are numbered from 1, so the last valid number is one below Count.
        ASSERT_TRUE(decor[name] >= 1 && decor[name] < items->Count()) << name << " " << decor[name];
        themes.insert(decor[name]);
      }
    }
    // One number left in the set means that every piece in all four rooms has the same one.
    wholeHomes += themes.size() == 1;
  }
  // Whole-number division makes this 71 / 2 = 35, so at least 36 such homes are needed.
  EXPECT_GT(wholeHomes, 1000 / 14 / 2);
}

}  // namespace
}  // namespace zib
