/*
 * Shops for clothes and room decoration as a player would, and checks prices, ownership, badges
 * and what is drawn on the pet. `Customer` adds shop steps to `Game`: `Shop` opens a catalogue
 * screen, `Tab` and `BrowseTo` move within it, and `Browsed` and `Wears` read the result. Two
 * kinds of state are compared throughout: a preview, which ends when the player moves on, and a
 * purchase, which is stored and must survive a relaunch. Stored keys ending in Init hold the index
 * of the item in use; numbered keys tell whether an item is owned.
 */
#include <fmt/core.h>

#include "playtest/EveryCatalogue.h"
#include "support/Game.h"
#include "wardrobe/Custom.h"

namespace zib {
namespace {

using enum Category;
using testing::Contains;

class Customer : public Game {
 public:
  // The second of waiting lets the first scene settle, so tests can tap at once. `Relaunch` does
  // not include it, which is why tests add their own wait there.
  explicit Customer(const Keys& keys = {}, PlaytestDef def = {}) : Game(keys, std::move(def)) { Wait(1); }

  // Needs a room on screen, where room.shop can be tapped. It returns `Customer`, not the base
  // class that `Tap` returns, so the steps below can be chained.
  Customer& Shop(const std::string& tile) {
    Tap("room.shop").Wait(0.5).Tap("shop." + tile).Wait(0.5);
    return *this;
  }

  // Flicks the wardrobe's tabs along when that one is out of reach.
  Customer& Tab(Category category) {
    const std::string tab = fmt::format("dressing.{}", WordOf(category));
    if (!CanReach(tab)) {
      // A tab to the right of the middle needs a flick to the left: `way` is -1, and the finger
      // goes from x 660 to x 60. For a tab on the left it goes the other way.
      const float way = Locate(tab).x > 360 ? -1 : 1;
      Press(Vec2{360 - 300 * way, 1206}).Slide(Vec2{360 + 300 * way, 1206}, 0.2).Release().Wait(1);
    }
    Tap(tab).Wait(0.7);
    return *this;
  }

  // Goes forward only and relies on the catalogue wrapping round. The index must be one that can
  // be browsed, or the loop does not end.
  Customer& BrowseTo(int index) {
    while (Opened().ItemOrder() != index) Tap("item.next");
    return *this;
  }

  // A catalogue must be open, since the pointer is used unchecked; the same goes for `Browsed` and
  // `BrowseTo`.
  Catalogue& Opened() { return *Find<Custom>().Opened(); }
  std::string PlateOf(std::string_view offer) {
    return GetEngine().CurrentScene().Root().Find(fmt::format("{}.plate", offer))->Get<Image>()->Path();
  }
  const Item& Browsed() { return Opened().items[Opened().ItemOrder()]; }
  int Points() { return GetApp().GetPetState().level.levelProgress; }

  // Whether the pet's part is drawn from that picture; "" asks whether it is bare.
  bool Wears(std::string_view part, const std::string& path) {
    const Material& material =
        GetEngine().CurrentScene().Root().Find("pet")->Find(part)->Get<Mesh>()->GetMaterial();
    // What the pet wears on its body is a separate texture of that material, while other parts use
    // the main one. A bare part has no texture there.
    const Picture* shown = material.GetTexture(part == "body" ? "_Outfit" : "_MainTex");
    // Compares pointers, which works because loading a path again gives the picture already in
    // memory.
    return shown == (path.empty() ? nullptr : GetEngine().resources.LoadPicture("Character/" + path).get());
  }
};

TEST(Wardrobe, APreviewEndsAndAPurchaseStaysUntilItIsTakenOff) {
  Customer game({{"Level", 2}, {"Coins", 1000}});
  game.Shop("dressing").Tab(Hats);
  // A copy, so its price and boost stay at hand while the test browses on.
  const Item hat = game.Browsed();
  EXPECT_TRUE(game.Wears("hat", "Hats/Textures/Hats1"));
  EXPECT_TRUE(game.Wears("body", "")) << "the outfit that was tried on before";
  EXPECT_EQ(game.TextOf("item.price"), std::to_string(hat.priceCoin));

  const int points = game.Points();
  // Going away and back must neither charge for the hat again nor add its boost twice.
  game.Tap("item.buy").Tap("item.previous").Tap("item.next");
  EXPECT_EQ(game.Int("Coins"), 1000 - hat.priceCoin);
  EXPECT_EQ(game.Float("Level_Boost"), hat.levelBoost);
  // The next hat is tried on but not bought, so leaving has to put the bought one back.
  game.Tap("item.next").Tap("dressing.back");
  EXPECT_TRUE(game.Wears("hat", "Hats/Textures/Hats1"));
  EXPECT_EQ(game.Points(), points + 5);

  game.Relaunch(0).Wait(1);
  EXPECT_TRUE(game.Wears("hat", "Hats/Textures/Hats1"));
  game.Shop("dressing").Tab(Hats).Tap("item.takeOff");
  EXPECT_TRUE(game.Wears("hat", ""));
  EXPECT_FALSE(game.Shows("item"));
  // Taking the hat off has closed the item panel, so the tab is opened again. Wearing an owned hat
  // costs nothing and does not count towards fashion a second time.
  game.Tab(Hats).Tap("item.wear");
  EXPECT_EQ(game.Int("Character_Custom_HatsInit"), 1);
  EXPECT_EQ(game.Int("fashion"), 1);
  EXPECT_EQ(game.Int("Coins"), 1000 - hat.priceCoin);
}

TEST(Wardrobe, TheBoostOfAPurchaseFliesOnWhileThePlayerLooksAtWhatTheyOwn) {
  Customer game({{"Level", 8}, {"Coins", 1000}, {"Character_Custom_Hats1", 1}});
  // The second hat is bought and the owned first one shown 0.2 seconds later. The boost must
  // outlive that change of item and then disappear by itself.
  game.Shop("dressing").Tab(Hats).Tap("item.next").Tap("item.buy").Wait(0.2).Tap("item.previous");
  EXPECT_TRUE(game.Shows("item.boost"));
  EXPECT_FALSE(game.Wait(1.5).Shows("item.boost"));
}

TEST(Wardrobe, TheBoostIsWrittenAsTheLanguageWritesNumbers) {
  // Items 2 and 4 give a boost with a fraction and a whole one. The fraction takes the separator
  // of the language, and the whole number is written without decimals.
  for (const auto& [language, half, two] :
       {std::tuple{"English", "+0.5", "+2"}, {"German", "+0,5", "+2"}, {"Japanese", "+0.5", "+2"}}) {
    Customer game({}, {.language = language});
    game.Shop("dressing").BrowseTo(2);
    EXPECT_EQ(game.TextOf("item.boost"), half) << language;
    EXPECT_EQ(game.BrowseTo(4).TextOf("item.boost"), two) << language;
  }
}

TEST(Wardrobe, ADoubleTapBuysOnceAndLeavesTheThingOn) {
  Customer game({{"Coins", 1000}});
  // Taps go to a fixed place, because the button found there changes once the costume is bought.
  // The second tap, 0.2 seconds later, must not take the costume off again; one made a second
  // later does.
  const Vec2 buy = game.Shop("dressing").Tab(Costumes).Locate("item.buy");
  game.Tap(buy).Wait(0.2).Tap(buy);
  EXPECT_EQ(game.Int("Character_Custom_CostumesInit"), 1);
  EXPECT_EQ(game.Int("Coins"), 1000 - game.Browsed().priceCoin);
  game.Wait(1).Tap(buy);
  EXPECT_EQ(game.Int("Character_Custom_CostumesInit"), 0);
}

TEST(Wardrobe, ASleepingPetTriesThingsOnWithoutItsBlanket) {
  Customer game({{"Character_BarEnergy", 0.2f}});
  // The lamp puts the pet to sleep. Trying things on hides the blanket but must not wake the pet,
  // so the sleeping key still reads 1 at the end.
  game.Tap("room.bedroom").Wait(0.5).Tap("bedroom.lamp").Wait(3);
  EXPECT_FALSE(game.Shop("dressing").Shows("blanket"));
  EXPECT_TRUE(game.Tap("dressing.back").Wait(0.5).Shows("blanket"));
  EXPECT_EQ(game.Int("Character_IsSleeping"), 1);
}

TEST(Wardrobe, ADismissedMakeUpOfferTakesNothingAndAnOfferIsTakenOnce) {
  Customer game({{"Coins", 120}, {"Diamonds", 100}});
  game.Shop("dressing").Tab(Costumes).Tap("item.buy").Wait(0.5);
  const int makeUp = std::stoi(game.TextOf("noCoins.price"));
  // The price in diamonds covers what the 120 coins fall short of.
  EXPECT_EQ(makeUp, game.Browsed().MakeUpPrice(120));
  game.Tap("noCoins.close");

  game.Tab(Hats).Tap("item.buy").Wait(0.5);
  const int early = std::stoi(game.TextOf("unlock.price"));
  // The second `Unlock` bypasses the closed dialog and finds the offer already taken, so the
  // diamonds are charged once.
  game.Tap("unlock.confirm").Find<Custom>().Unlock();
  EXPECT_EQ(game.Int("Character_Custom_Hats1"), 1);
  EXPECT_EQ(game.Int("Diamonds"), 100 - early);
  EXPECT_EQ(game.Int("Coins"), 120);

  game.Tab(Costumes).Tap("item.buy").Wait(0.5).Tap("noCoins.confirm");
  EXPECT_EQ(game.Int("Character_Custom_CostumesInit"), 1);
  EXPECT_EQ(game.Int("Diamonds"), 100 - early - makeUp);
  // Making up a price uses the coins that are there as well as the diamonds.
  EXPECT_EQ(game.Int("Coins"), 0);
}

TEST(Wardrobe, AnOfferThatTheDiamondsDoNotCoverIsMarkedAndNotGreen) {
  for (const int diamonds : {0, 100}) {
    Customer game({{"Coins", 120}, {"Diamonds", diamonds}});
    game.Shop("dressing");
    // At this level the hat is locked and the costume costs more than 120 coins, so the two tabs
    // lead to different offers.
    for (const auto& [category, offer] : {std::pair{Hats, "unlock"}, {Costumes, "noCoins"}}) {
      game.Tab(category).Tap("item.buy").Wait(0.5);
      EXPECT_EQ(game.Shows(fmt::format("{}.notEnough", offer)), diamonds == 0) << offer;
      EXPECT_EQ(game.PlateOf(offer), ButtonPicture(diamonds == 0 ? Tone::Plain : Tone::Go)) << offer;
      game.Tap(fmt::format("{}.close", offer)).Wait(0.5);
    }
  }
}

TEST(Wardrobe, DiamondsBuyOnlyWhatTheyCoverAndFreeThingsCostNothing) {
  Customer game({{"Diamonds", 0}});
  game.Shop("dressing").Tap("item.buy");
  EXPECT_EQ(game.Int("Character_Custom_OutfitsInit"), 1);
  EXPECT_THAT(game.Events("analytics"), Contains("isRewardOutfits"));
  EXPECT_EQ(game.Int("Coins"), 200);

  const int price = game.BrowseTo(4).Browsed().priceDiamond;
  // With a price of 0 the checks below would prove nothing, so the test stops here.
  ASSERT_GT(price, 0);
  EXPECT_TRUE(game.Shows("item.notEnough"));
  game.Tap("item.buy");
  game.Tab(Hats).Tap("item.buy").Wait(0.5).Tap("unlock.confirm");
  // Still just the free outfit: neither the tap on buy nor the confirmed unlock got through
  // without diamonds.
  EXPECT_EQ(game.Int("fashion"), 1);

  // Having exactly the price is enough and leaves 0.
  game.Relaunch(0, {{"Diamonds", price}}).Wait(1);
  game.Shop("dressing").BrowseTo(4).Tap("item.buy");
  EXPECT_EQ(game.Int("Character_Custom_Outfits4"), 1);
  EXPECT_EQ(game.Int("Diamonds"), 0);
}

TEST(Wardrobe, AMissionsRewardWaitsForItAndThenCountsAsNewOnce) {
  Customer game;
  EXPECT_FALSE(game.Shows("room.shop.badge"));
  for (const Category category : {Collars, Hats}) {
    // Item 14 is a mission's reward in both catalogues. Tapping buy before that mission is done
    // shows its number but must not hand the item over.
    game.Shop("dressing").Tab(category).BrowseTo(14).Tap("item.buy");
    EXPECT_EQ(game.TextOf("item.missionNumber"), std::to_string(game.Browsed().surprise));
    game.Tap("dressing.back");
  }
  EXPECT_EQ(game.Int("fashion"), 0);

  // This mission unlocks the hat and not the collar, so the shop counts one new item.
  game.Relaunch(0, {{"Mission13", 1}}).Wait(1);
  EXPECT_EQ(game.TextOf("room.shop.badge"), "1");
  game.Shop("dressing");
  EXPECT_EQ(game.TextOf("dressing.Hats.badge"), "1");
  EXPECT_TRUE(game.Tab(Hats).BrowseTo(14).Shows("item.new"));
  EXPECT_FALSE(game.Shows("dressing.Hats.badge"));
  // Seeing an item once uses up its mark, although it has not been taken yet.
  EXPECT_FALSE(game.Tap("item.next").Tap("item.previous").Shows("item.new"));
  game.Tap("item.buy").Tap("dressing.back");
  EXPECT_EQ(game.Int("Character_Custom_HatsInit"), 14);
  EXPECT_FALSE(game.Shows("room.shop.badge"));
}

TEST(Wardrobe, NothingOnIsNewUntilTheFirstTimeSomethingIsTakenOff) {
  // An empty optional leaves this key unset, so wearing nothing still counts as a new choice.
  // Taking the outfit off sets it to 1, which clears both badges.
  Customer game({{"Notifs_Outfits0", std::nullopt},
                 {"Character_Custom_Outfits1", 1},
                 {"Character_Custom_OutfitsInit", 1}});
  EXPECT_EQ(game.TextOf("room.shop.badge"), "1");
  EXPECT_EQ(game.Shop("dressing").TextOf("dressing.Outfits.badge"), "1");
  game.Tap("item.takeOff");
  EXPECT_EQ(game.Int("Notifs_Outfits0"), 1);
  EXPECT_FALSE(game.Shows("dressing.Outfits.badge"));
  EXPECT_FALSE(game.Tap("dressing.back").Wait(0.5).Shows("room.shop.badge"));
}

TEST(Wardrobe, TheBellIsAPresentUntilACollarHasBeenBought) {
  Customer game;
  game.Shop("dressing").Tab(Collars);
  EXPECT_EQ(game.Opened().ItemOrder(), 9);
  EXPECT_EQ(game.TextOf("item.price"), "First is free!");
  // Any first collar uses up the present: after the neighbour is bought, the bell goes from "First
  // is free!" to plain "Free".
  game.Tap("item.next").Tap("item.buy").Tap("item.previous");
  EXPECT_EQ(game.Int("TutoBonus"), 1);
  EXPECT_EQ(game.TextOf("item.price"), "Free");
}

TEST(Wardrobe, ACostumeReplacesOwnThingsAndGivesSlotsBackOneByOne) {
  Customer game({{"Coins", 9000}, {"Character_Custom_Glasses1", 1}, {"Character_Custom_GlassesInit", 1}});
  game.Shop("dressing").Tab(Costumes);
  // The costume's preview hides the player's own glasses, and moving to another tab brings them
  // back.
  EXPECT_TRUE(game.Wears("glasses", ""));
  game.Tab(Shoes);
  EXPECT_TRUE(game.Wears("glasses", "Glasses/Textures/Glasses1"));
  EXPECT_TRUE(game.Wears("pack", ""));

  // Shoes bought after the costume take over their own slot. The costume keeps body, hat and pack,
  // also after the relaunch, and the glasses stay off.
  game.Tab(Costumes).Tap("item.buy");
  game.Tab(Shoes).Tap("item.buy");
  game.Tab(Hats).Tap("dressing.back").Relaunch(0).Wait(1);
  EXPECT_TRUE(game.Wears("body", "Costumes/Costumes1"));
  EXPECT_TRUE(game.Wears("hat", "Costumes/Hats/Textures/Costumes1"));
  EXPECT_TRUE(game.Wears("pack", "Costumes/Extra/Textures/Costumes1"));
  EXPECT_TRUE(game.Wears("shoeLeft", "Shoes/Shoes1"));
  EXPECT_TRUE(game.Wears("glasses", ""));

  game.Shop("dressing").Tab(Costumes).Tap("item.takeOff").Tap("dressing.back");
  for (const char* part : {"body", "hat", "pack", "shoeLeft"}) EXPECT_TRUE(game.Wears(part, "")) << part;
}

TEST(Wardrobe, ACostumeForAllIsWornWithoutBeingOwnedAndCountsAtEveryWearing) {
  Customer game;
  game.Shop("dressing").Tab(Costumes).BrowseTo(4);
  // Such a costume can be worn without a purchase. The numbered key stays 0, and no coins or boost
  // are involved, yet both wearings count towards fashion.
  ASSERT_TRUE(game.Browsed().isAbo);
  EXPECT_TRUE(game.CanReach("item.wear"));
  game.Tap("item.wear").Wait(1).Tap("item.takeOff");
  game.Tab(Costumes).BrowseTo(4).Tap("item.wear");
  EXPECT_EQ(game.Int("Character_Custom_CostumesInit"), 4);
  EXPECT_EQ(game.Int("Character_Custom_Costumes4"), 0);
  EXPECT_EQ(game.Int("fashion"), 2);
  EXPECT_EQ(game.Float("Level_Boost"), 0);
  EXPECT_EQ(game.Int("Coins"), 200);
}

TEST(Wardrobe, HairKeepsItsColourFlattensUnderAHatAndIsTiedUpForTheBath) {
  Customer game({{"Character_Custom_Hats1", 1}, {"Character_Custom_HatsInit", 1}});
  // Looks the mesh up on each call, since the scene is built anew by the relaunch in between.
  const auto hair = [&game] { return game.GetEngine().CurrentScene().Root().Find("hair")->Get<Mesh>(); };
  game.Shop("dressing").Tab(Hairs).Tap("hair.color9");
  EXPECT_TRUE(game.Wears("hair", "Hairs/Textures/Hairs1"));
  game.Tap("item.buy").Relaunch(0).Wait(1);
  EXPECT_EQ(hair()->GetMaterial().color.r, Color::Hex(0x464b55).r);
  // Full weight flattens the hair under the hat. In the bath the hat comes off, so the weight
  // drops to 0 and another style is shown until the player goes back.
  EXPECT_EQ(hair()->ShapeWeight(0), 100);

  game.Tap("room.bathroom").Wait(0.5).Tap("bathroom.bath");
  EXPECT_TRUE(game.Wears("hat", "") && game.Wears("hair", "Hairs/Textures/Hairs4"));
  EXPECT_EQ(hair()->ShapeWeight(0), 0);
  game.Wait(0.5).Tap("bath.back");
  EXPECT_TRUE(game.Wears("hat", "Hats/Textures/Hats1") && game.Wears("hair", "Hairs/Textures/Hairs1"));
}

TEST(Wardrobe, ALevelsPanelLeadsToTheItemThatItUnlocks) {
  Customer game({{"Level", 7}, {"LevelProgress", 1}});
  // The panel comes after an animation, so the test looks once a second and gives up after twenty.
  for (int second = 0; second < 20 && !game.CanReach("bonus.Hats"); ++second) game.Wait(1);
  game.Wait(1);
  // Read before the tap, because the tap leaves the panel. The same thumbnail must then belong to
  // the item that opens.
  const std::vector<std::string> shown = game.PicturesOn("bonus.Hats");
  game.Tap("bonus.Hats").Wait(1);
  EXPECT_EQ(game.Browsed().levelRequired, 8);
  EXPECT_THAT(shown, Contains(game.Opened().Thumbnail(game.Opened().ItemOrder())));
  EXPECT_TRUE(game.Shows("item.new") && game.CanReach("item.buy"));
}

TEST(Wardrobe, AnIndexOutsideItsCatalogueReadsAsTheStartingOne) {
  // Too high, zero and negative values are tried. Falling back means no hat for hats but item 1
  // for eyes, which cannot be missing.
  Customer game({{"Character_Custom_HatsInit", 99},
                 {"Character_Custom_EyesInit", 0},
                 {"Character_Custom_CostumesInit", -4},
                 {"Living_Custom_LeftInit", 9}});
  EXPECT_TRUE(game.Wears("hat", "") && game.Wears("pupilLeft", "Eyes/Eyes1"));
  EXPECT_TRUE(game.Shows("Left_1"));
}

TEST(Decoration, EachRoomKeepsWhatWasBoughtAndNotWhatWasTried) {
  Customer game({{"Coins", 9000}});
  // Each row holds the button's name, the prefix of the deco controls, the piece to buy and the
  // piece to try. The bedroom's prefix is "Room", unlike its button.
  const std::tuple<std::string, std::string, std::string, std::string> rooms[] = {
      {"living", "Living", "Sky", "Left"},
      {"kitchen", "Kitchen", "Table", "Fridge"},
      {"bathroom", "Bathroom", "Bathtub", "Sink"},
      {"bedroom", "Room", "Bed", "Lamp"}};
  for (const auto& [button, room, bought, tried] : rooms) {
    game.Tap("room." + button).Wait(0.5);
    game.Shop("deco").Tap(fmt::format("deco.{}{}", room, tried)).Tap("item.next");
    EXPECT_TRUE(game.Shows(tried + "_2"));
    // After the purchase the third item is tried on too, so leaving must return to the second and
    // not to the last one seen.
    game.Tap(fmt::format("deco.{}{}", room, bought))
        .Tap("item.next")
        .Tap("item.buy")
        .Tap("item.next")
        .Tap("deco.back")
        .Wait(0.5);
    EXPECT_TRUE(game.Shows(bought + "_2") && game.Shows(tried + "_1")) << room;
  }
  EXPECT_EQ(game.Int("homeDesigner"), 4);
  game.Relaunch(0).Wait(1);
  for (const auto& [button, room, bought, tried] : rooms)
    EXPECT_TRUE(game.Tap("room." + button).Wait(0.5).Shows(bought + "_2")) << room;
}

TEST(Decoration, TheSkyCountsItsNewItemsAndAloneSoundsWhenBrowsed) {
  Customer game({{"Level", 20}});
  EXPECT_EQ(game.Tap("room.shop").Wait(0.5).TextOf("shop.deco.badge"), "2");
  game.Tap("shop.deco").Wait(0.5);
  // Drops the sounds made so far, so that the count below covers browsing alone.
  game.Events("sound");
  EXPECT_EQ(game.TextOf("deco.LivingSky.badge"), "2");
  EXPECT_TRUE(game.BrowseTo(4).Shows("item.new"));
  EXPECT_EQ(game.TextOf("deco.LivingSky.badge"), "1");
  // Three steps lead from item 1 to item 4, and each makes the sky's sound once. The carpet must
  // stay silent in that respect.
  EXPECT_EQ(std::ranges::count(game.Events("sound"), "Ui/sky"), 3);
  game.Tap("deco.LivingCarpet").Tap("item.next").Tap("item.previous");
  EXPECT_THAT(game.Events("sound"), testing::Not(Contains("Ui/sky")));
  game.Tap("deco.back").Relaunch(0).Wait(1);
  EXPECT_EQ(game.Tap("room.shop").Wait(0.5).TextOf("shop.deco.badge"), "1");
}

// The fixture fails on any picture or text that is asked for and not found.
TEST(Browsing, FindsEveryItemAndLeavesTextureMemoryWhereItBegan) {
  Customer game;
  // Measured after the wardrobe has been opened and closed once, so that what the first visit
  // loads and keeps does not look like a leak.
  const std::size_t bytes =
      game.Shop("dressing").Tap("dressing.back").Wait(1).GetEngine().resources.TextureBytes();
  ForEveryCatalogue(game, [&game](Catalogue& catalogue) {
    // Index 0 is not among the items browsed, so one step fewer than the count goes full circle
    // and ends at item 1 again.
    for (int k = 1; k < catalogue.items.Count(); ++k) game.Tap("item.next");
    EXPECT_EQ(catalogue.ItemOrder(), 1);
  });
  EXPECT_EQ(game.Wait(1).GetEngine().resources.TextureBytes(), bytes);
}

}  // namespace
}  // namespace zib
