/*
 * Plays feeding and potions through the controls a player uses. A Kitchen starts a game from saved
 * values, walks to the kitchen and drags the item on the plate to the mouth. The tests then
 * compare three views of the result: the saved counters, the texts on screen and the pet's state
 * in memory. The saved values settle the stock, the needs and whether the pet sleeps, so each case
 * starts a game of its own.
 */
#include "pet/food/Food.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::ElementsAre;

// Slack for comparing needs, because game time passes in the waits between setting a need and
// reading it.
constexpr float drift = 0.01f;

class Kitchen : public Game {
 public:
  explicit Kitchen(const Keys& keys) : Game(keys) { Wait(1).Tap("room.kitchen").Wait(0.5); }

  Playtest& Feed() { return Drag("food.item", "pet.mouth").Wait(0.5); }
  const Needs& Need() { return GetApp().GetPetState().needs; }
  std::string Count() { return TextOf("food.count"); }
};

TEST(Feeding, AMealFillsThePetSoilsItsTeethAndPaysExperience) {
  // The upper teeth start so near to dirty that one meal tips them over, while the lower ones
  // start at zero and stay clean after the same meal.
  Kitchen game({{"Drink3", 2}, {"UpperTeethDirt_Time", 14000.f}, {"LowerTeethDirt_Time", 0.f}});
  // A reference, so the checks after Feed() see the new state; the points are copied because they
  // are needed as they were before.
  const PetState& state = game.GetApp().GetPetState();
  const int points = state.level.levelProgress;
  ASSERT_FALSE(state.teeth.isUpperTeethDirt);
  game.Feed();
  EXPECT_NEAR(game.Need().foodNow, 1, drift);
  EXPECT_EQ(game.Int("Drink3"), 1);
  EXPECT_EQ(game.Count(), "1");
  EXPECT_EQ(game.Int("feeder"), 1);
  EXPECT_EQ(state.level.levelProgress, points + 10);
  EXPECT_TRUE(state.teeth.isUpperTeethDirt);
  EXPECT_FALSE(state.teeth.isLowerTeethDirt);
  EXPECT_TRUE(game.CanReach("pet.head"));
}

TEST(Feeding, AFullPetRefusesFoodAndKeepsItsStock) {
  // 1.39 leaves room for one meal, which stops at about 1.5. The second feeding then meets a full
  // pet.
  Kitchen game({{"Character_BarFood", 1.39f}, {"Fruit1", 3}});
  game.Feed();
  EXPECT_NEAR(game.Need().foodNow, 1.5, drift);
  // Taken after the accepted meal, so any change from here on comes from the refused one.
  const float dirt = game.Float("UpperTeethDirt_Time");
  const Vec2 plate = game.Locate("food.item");
  game.Feed();
  EXPECT_EQ(game.Int("Fruit1"), 2);
  EXPECT_EQ(game.Int("feeder"), 1);
  EXPECT_EQ(game.Float("UpperTeethDirt_Time"), dirt);
  EXPECT_EQ(game.Locate("food.item"), plate);
}

TEST(Feeding, TheCarouselShowsWhatIsInStockAndStartsOverWhenAnItemRunsOut) {
  Kitchen game({{"Fruit2", 7}, {"Candy1", 2}, {"Special6", 4}});
  std::vector<std::string> counts;
  for (const char* arrow : {"previous", "next", "next", "next", "next", "previous", "previous", "previous"})
    counts.push_back(game.Tap(std::string("food.") + arrow).TextOf("food.count"));
  EXPECT_THAT(counts, ElementsAre("7", "7", "2", "4", "X", "4", "2", "7"));

  // Moves from the fruit to the candy. Its two pieces are eaten, the count going 2, 1, and then
  // the plate shows the fruit's 7 again.
  game.Tap("food.next").Wait(0.5);
  EXPECT_EQ(game.Feed().TextOf("food.count"), "1");
  EXPECT_EQ(game.Feed().TextOf("food.count"), "7");
}

TEST(Feeding, AnEmptyPlateLeadsToTheMarketAndFeedsNothing) {
  // With PotionEnergy at zero, the one fruit is the whole stock and eating it empties the plate.
  Kitchen game({{"PotionEnergy", 0}, {"Fruit1", 1}});
  EXPECT_FALSE(game.Shows("food.market"));
  game.Feed();
  EXPECT_FALSE(game.Shows("food.item") || game.Shows("food.next") || game.Shows("food.count"));
  // Called directly, since an empty plate offers nothing to drag; the meal counter must stay at 1.
  game.Find<Food>().Eat();
  EXPECT_EQ(game.Int("feeder"), 1);
  game.Tap("food.market").Tap("market.Fruit4").Tap("market.back");
  EXPECT_EQ(game.Count(), "1");
}

TEST(Feeding, FoodThatMissesTheMouthIsKeptAndThePetCanBeTouchedAgain) {
  // Four ways for a drag to end short of a meal: let go elsewhere, the app sent to the background,
  // the food set up again, and the scene reloaded.
  const std::function<void(Kitchen&)> endings[] = {[](Kitchen& game) {
                                                     game.Slide(Vec2{600, 200}, 0.2).Release();
                                                   },
                                                   [](Kitchen& game) { game.Background(1); },
                                                   [](Kitchen& game) { game.Find<Food>().Init(); },
                                                   [](Kitchen& game) { game.Load("_Main"); }};
  for (const auto& end : endings) {
    Kitchen game({{"Fruit1", 1}});
    game.Press("food.item").Slide("pet.mouth", 0.2);
    // Shows that held food blocks the pet's touch areas; without this the check after the ending
    // would prove nothing.
    EXPECT_FALSE(game.CanReach("pet.earLeft"));
    end(game);
    EXPECT_TRUE(game.Wait(0.5).CanReach("pet.earLeft"));
    EXPECT_EQ(game.Int("Fruit1"), 1);
  }
}

TEST(Feeding, ASleepingPetIsNotFed) {
  Kitchen game({{"Fruit1", 1}, {"Character_IsSleeping", 1}});
  game.Drag("food.item", "pet.asleep");
  EXPECT_EQ(game.Int("Fruit1"), 1);
}

TEST(Potions, EachFillsOrEmptiesItsNeedsAndIsNoMeal) {
  struct Case {
    const char* key;
    float food, energy, joy;
    int left;
  };
  for (const Case& potion : {Case{"PotionEnergy", 1.45f, 1, 0.3f, 1}, Case{"PotionFood", 0, 0.2f, 0.3f, 0},
                             Case{"PotionAll", 1.5f, 1, 1, 0}}) {
    SCOPED_TRACE(potion.key);
    Playtest::Keys keys{{"PotionEnergy", 0},
                        {"Character_BarFood", 1.45f},
                        {"Character_BarEnergy", 0.2f},
                        {"Character_BarJoy", 0.3f}};
    // Overrides the zero set above for PotionEnergy, so each case has exactly one potion of the
    // tested kind.
    keys[potion.key] = 1;
    Kitchen game(keys);
    game.Feed();
    EXPECT_NEAR(game.Need().foodNow, potion.food, drift);
    EXPECT_NEAR(game.Need().energyNow, potion.energy, drift);
    EXPECT_NEAR(game.Need().joyNow, potion.joy, drift);
    EXPECT_EQ(game.Int(potion.key), potion.left);
    EXPECT_EQ(game.Int("feeder"), 0);
    EXPECT_TRUE(game.Shows("Particle - Stars"));
    EXPECT_FALSE(game.Wait(8).Shows("Particle - Stars"));
  }
}

TEST(Potions, ThePetChangesItsFormUndisturbedEvenIfFoodIsDraggedMeanwhile) {
  for (const auto& [key, form] : {std::pair{"PotionBaby", 10}, {"PotionAdult", 11}}) {
    Kitchen game({{key, 1}});
    game.Tap("food.next").Wait(0.5);
    game.Feed();
    EXPECT_EQ(game.Int("Character_Grow"), form);
    EXPECT_EQ(game.Int(key), 0);
    // A drag that ends during the change must not hand the pet back to touch early; it becomes
    // reachable only when the change is over.
    game.Drag("food.item", "kitchen.market");
    EXPECT_FALSE(game.CanReach("pet.head"));
    EXPECT_TRUE(game.Wait(8).CanReach("pet.head"));
  }
}

}  // namespace
}  // namespace zib
