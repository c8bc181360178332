/*
 * Checks the shop data and the rules that read it: prices, costumes, mission rewards, unlock
 * levels, thumbnails, the marks for items already seen and names in each language. Small rules are
 * tested on items made up on the spot. The Catalogues fixture loads the real assets, so an edit to
 * a data file can fail these tests without any change to code. Loops over items start at 1, since
 * entry 0 stands for nothing chosen.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/core/FatalError.h"
#include "engine/resources/Localization.h"
#include "support/Game.h"
#include "support/TempDir.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/DressingRoom.h"
#include "wardrobe/Look.h"

namespace zib {
namespace {

using enum Category;

class Catalogues : public testing::Test {
 protected:
  Resources resources{ZIB_SOURCE_DIR "/assets"};
  Clothes clothes{resources};
};

TEST(Offers, ArePricedInDiamonds) {
  // The coin rows fit three hundredths of the price, rounded down, plus one: 1250 gives 37 + 1 =
  // 38. The diamond rows fit one and a half times the price, rounded down: 7 gives 10. An item
  // with a price of -1 coins costs nothing to unlock early.
  const std::tuple<int, int, int> early[] = {{50, 0, 2},    {99, 0, 3}, {100, 0, 4}, {1000, 0, 31},
                                             {1250, 0, 38}, {0, 3, 4},  {0, 7, 10},  {-1, 0, 0}};
  for (const auto& [coins, diamonds, price] : early)
    EXPECT_EQ((Item{.priceCoin = coins, .priceDiamond = diamonds}.EarlyUnlockPrice()), price) << coins;
  // The rows fit one diamond for each full 50 missing coins plus one: 380 gives 7 + 1 = 8.
  for (const auto& [missing, price] : {std::pair{1, 1}, {49, 1}, {50, 2}, {380, 8}, {1000, 21}})
    EXPECT_EQ(Item{.priceCoin = 2000}.MakeUpPrice(2000 - missing), price) << missing;
}

TEST(Costumes, ClaimASlotUnlessThePlayerTookItBackFromTheSameCostume) {
  struct Case {
    int next;
    bool hasShoes;
    int ownShoesLeft;
  };
  constexpr int worn = 5, own = 3;
  // Costume 5 is put on, then the player's own shoes 3, then the next costume. The shoes stay only
  // when costume 5 comes again and has shoes itself. Costume 6 takes the slot, and so does a
  // costume without shoes, which leaves it empty.
  for (const Case& row : {Case{worn, true, own}, {6, true, 0}, {worn, false, 0}, {0, false, 0}}) {
    Item costume;
    costume.has[Shoes] = row.hasShoes;
    Look look;
    look.WearCostume(worn, costume);
    look.Wear(Shoes, own);
    look.Wear(Outfits, own);
    look.WearCostume(row.next, costume);
    EXPECT_EQ(look.item[Shoes], row.ownShoesLeft) << row.next << " " << row.hasShoes;
    EXPECT_EQ(look.isCostumes[Shoes], row.ownShoesLeft == 0);
    // Shoes can be kept, but the outfit slot goes back to the costume in every row, even though
    // the player had put on an outfit of their own.
    EXPECT_TRUE(look.isCostumes[Outfits]);
  }
}

TEST_F(Catalogues, EveryMissionHasOneRewardInItsCategory) {
  // Together the lists hold the numbers 1 to 32, each once. A new reward has to be added here as
  // well as in the data.
  const std::map<std::string_view, std::vector<int>> expected{{"Costumes", {1, 2, 3, 4, 5, 6, 8, 9}},
                                                              {"Outfits", {7, 10, 11, 15, 22, 28, 29, 30}},
                                                              {"Eyes", {12, 19}},
                                                              {"Hats", {13, 20, 26}},
                                                              {"Hairs", {14}},
                                                              {"Shoes", {16, 17}},
                                                              {"Paintings", {18, 25}},
                                                              {"Glasses", {21, 27}},
                                                              {"Collars", {23}},
                                                              {"Ears", {24}},
                                                              {"LivingSky", {31, 32}}};
  for (const auto& [name, missions] : expected) {
    const ItemList items(resources, name);
    std::vector<int> found;
    for (int k = 1; k < items.Count(); ++k) {
      if (items[k].surprise != 0) found.push_back(items[k].surprise);
    }
    // Ignores order but not number, so a mission that rewards two items of one category fails.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(missions)) << name;
  }
}

TEST_F(Catalogues, SomethingUnlocksAtEveryLevelToSixtyAndEveryFifthAfter) {
  int last = 1;
  for (int level = 2; level <= 100; ++level) {
    const auto unlocks = [&](Category category) {
      return clothes[category].Find(&Item::levelRequired, level);
    };
    if (std::ranges::any_of(allCategories, [&](Category category) { return unlocks(category).has_value(); }))
      last = level;
    // Up to level 60 the difference must be 0, so each level unlocks something. After that up to
    // four levels in a row may be empty: if 60 was the last, 64 passes and 65 must unlock
    // something.
    EXPECT_LT(level - last, level <= 60 ? 1 : 5) << level;
  }
}

TEST_F(Catalogues, EveryThingToWearHasAThumbnail) {
  // The thumbnail paths come from the dressing room of a running game, not from the catalogue
  // itself.
  Game game;
  const DressingRoom& dressing = game.Find<DressingRoom>();
  for (const Category category : allCategories) {
    // Categories without a badge are left out of the check.
    if (!HasBadge(category)) continue;
    for (int k = 1; k < clothes[category].Count(); ++k)
      EXPECT_TRUE(game.GetEngine().resources.LoadPicture(dressing[category].Thumbnail(k)))
          << WordOf(category) << k;
  }
}

TEST_F(Catalogues, ANewPlayerHasSeenExactlyWhatIsOpenAtLevelOne) {
  Game game;
  const auto check = [&game](const ItemList& items, const std::string& seenKey) {
    for (int k = 1; k < items.Count(); ++k) {
      const bool isOpen = items[k].levelRequired == 1 && items[k].surprise == 0;
      // Compares both ways: an open item must be marked as seen, and a locked or mission item must
      // not be, or its later unlocking would already count as seen.
      EXPECT_EQ(game.Int(fmt::format("{}{}", seenKey, k)), isOpen) << seenKey << k;
    }
  };
  for (const Category category : allCategories)
    check(clothes[category], fmt::format("Notifs_{}", WordOf(category)));
  // The sky is no Category and its key is built in another order, such as Living_Notifs_Sky1, so
  // it needs a call of its own.
  check(ItemList(resources, "LivingSky"), "Living_Notifs_Sky");
}

TEST(Names, TwoItemsOfOneNameAreRefusedByTheFileThatGivesTheSecond) {
  const TempDir assets;
  create_directories(assets.Path() / "locale/ENGLISH");
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // Resources is made.
  std::ofstream(assets.Path() / "locale/ENGLISH/rooms.json")
      << R"({"Bed1": "Chest", "Bed2": "Bunk", "Bed3": "Chest"})";
  Resources resources(assets.Path());
  const Localization texts(resources);
  // Bed4 has no text in the file, which must not count as a clash.
  EXPECT_NO_THROW(texts.RefuseTwins({"Bed1", "Bed2", "Bed4"}));
  EXPECT_THAT(
      [&] {
        // Bed3 reads Chest like Bed1, and the message must name the later of the two first.
        texts.RefuseTwins({"Bed1", "Bed2", "Bed3"});
      },
      testing::ThrowsMessage<FatalError>(testing::EndsWith("rooms.json: Bed3: reads the same as Bed1")));
}

TEST_F(Catalogues, NoTwoItemsOfOneShareANameInAnyLanguage) {
  // Loaded once and kept for all languages, since names below holds views that refer to these
  // items.
  std::vector<ItemList> lists;
  for (const auto& file : std::filesystem::directory_iterator(resources.Root() / "data/catalogues"))
    lists.emplace_back(resources, file.path().stem().string());
  Localization texts(resources);
  for (const Data& language : resources.Read("data/languages").Members()) {
    texts.SetLanguage(language["language"].String());
    for (const ItemList& items : lists) {
      std::vector<std::string_view> names;
      for (int k = 1; k < items.Count(); ++k) names.push_back(items[k].itemName);
      // Called for one catalogue at a time, so things in different catalogues may share a name.
      texts.RefuseTwins(names);
    }
  }
}

}  // namespace
}  // namespace zib
