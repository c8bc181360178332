/*
 * Washes the pet and cleans its teeth by dragging the tools of the bath and teeth pages, and
 * follows what that does to hygiene, coins and points. Dirt is set up through the saved "..._Time"
 * keys: PetWith gives clean teeth and each test adds the dirt it is about. The tool helpers work
 * only after Enter has opened the right page. Coins are paid as soon as a cleaning is finished,
 * points when the page is left.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "pet/RoomNavigator.h"
#include "pet/hygiene/DirtManager.h"
#include "support/EditedAssets.h"
#include "support/Game.h"

namespace zib {
namespace {

constexpr int startingCoins = 200;
// Paid per finished job: a bath, both rows of teeth together, or the tartar.
constexpr int coinsPaid = 6;
// Far enough from the next level that no cleaning reaches it.
constexpr int startingPoints = 0;
// In seconds, and beyond both thresholds tested below, 36000 for the body and 18000 for the teeth.
constexpr float longAgo = 50000;

// A clean pet, but for `keys`.
Game::Keys PetWith(Game::Keys keys) {
  // Insert leaves keys that are already there alone, so what the caller passes wins over these
  // defaults.
  keys.insert({{"Level", 8},
               {"BarLevel", startingPoints},
               {"UpperTeethDirt_Time", 0.f},
               {"LowerTeethDirt_Time", 0.f},
               {"TeethLaserDirt_Time", 0.f}});
  return keys;
}

void Enter(Game& game, std::string_view way) { game.Wait(2).Tap("room.bathroom").Wait(1).Tap(way).Wait(1); }
// Takes a Playtest so that the result of Relaunch can be passed straight in, as well as a Game.
float Hygiene(Playtest& game) { return game.GetApp().GetPetState().needs.lifeNow; }

// The order matters: water without foam washes nothing.
void Wash(Game& game) {
  game.Drag("bath.sponge", "pet.head").Wait(0.5);
  game.Press("bath.shower").Wait(2).Release().Wait(0.5);
}

// `row` is "Up" or "Down" and completes the control names, as in "teeth.UpLeft". The brush stays
// pressed through all three strokes.
void Brush(Game& game, const std::string& row) {
  game.Press("teeth.brush");
  for (int stroke = 0; stroke < 3; ++stroke) {
    game.Slide("teeth." + row + "Left", 0.25).Slide("teeth." + row + "Right", 0.25);
  }
  game.Release().Wait(0.5);
}

// Goes by rising number, so two lists of the same spots compare equal.
std::vector<std::string> Spots(Game& game) {
  std::vector<std::string> shown;
  for (int spot = 1; spot <= 8; ++spot) {
    const std::string name = "teeth.spot" + std::to_string(spot);
    if (game.Shows(name)) shown.push_back(name);
  }
  return shown;
}

bool IsYellow(Game& game, std::string_view tooth) {
  const glm::ivec2 at = game.Locate(tooth);
  const auto pixels = game.Pixels();
  // Four bytes a pixel and 720 pixels a row: the pixel at (100, 2) starts at byte 4 * (2 * 720 +
  // 100) = 6160. The width is fixed here, so this fits only a game 720 wide.
  const std::uint8_t* rgb = &pixels[4 * (at.y * 720 + at.x)];
  // Yellow has much less blue than red. The bytes are widened to int before the subtraction, so a
  // bluish pixel gives a negative number and does not wrap round.
  return rgb[0] - rgb[2] > 40;
}

void Laser(Game& game) {
  for (const std::string& spot : Spots(game)) {
    // The list was made before the first drag, and one drag may take several spots, so each is
    // looked up again.
    if (game.Shows(spot)) game.Drag("teeth.laser", spot).Wait(0.5);
    EXPECT_FALSE(game.Shows(spot)) << spot;
  }
}

TEST(Bath, SpongeAndShowerWashThePetAtAnySizeAndLeavingPaysThePoints) {
  for (const int stage : {1, 9}) {
    SCOPED_TRACE(stage);
    Game game(PetWith({{"Character_Grow", stage}, {"Dirt_Time", longAgo}}));
    Enter(game, stage == 1 ? "bathroom.bath" : "bathroom.tub");
    EXPECT_FALSE(game.CanReach("pet.head"));

    game.Press("bath.shower").Wait(1).Release().Wait(0.5);
    // Dirt on the body costs a third of the hygiene, and the shower alone does not win it back.
    EXPECT_FLOAT_EQ(Hygiene(game), 2.f / 3) << "water alone washes nothing";

    game.Drag("bath.sponge", "pet.head").Wait(1);
    EXPECT_TRUE(game.Shows("foam"));
    game.Press("bath.shower").Wait(2).Release();
    EXPECT_FALSE(game.Shows("foam"));
    EXPECT_FLOAT_EQ(Hygiene(game), 1);
    EXPECT_EQ(game.Float("Dirt_Time"), 0);
    EXPECT_EQ(game.Int("BarLevel"), startingPoints);

    // A second wash in the same visit: the count stays at 1 and the coins are paid once.
    Wash(game);
    EXPECT_EQ(game.Int("washTumbit"), 1);
    EXPECT_EQ(game.Int("Coins"), startingCoins + coinsPaid);
    game.Tap("bath.back").Wait(1);
    EXPECT_TRUE(game.CanReach("pet.head"));
    EXPECT_TRUE(game.Shows("Bathtub_1"));
    // Going in and out again without washing must not add to the 50 points.
    game.Tap("bathroom.bath").Wait(1).Tap("bath.back");
    EXPECT_EQ(game.Int("BarLevel"), startingPoints + 50);
  }
}

TEST(Bath, ABathThatCrossesALevelLevelsUpAsSoonAsTheBathIsLeft) {
  Game game(PetWith({{"Level", 1}, {"BarLevel", 101}, {"Dirt_Time", longAgo}}));
  Enter(game, "bathroom.bath");
  Wash(game);
  EXPECT_EQ(game.Wait(3).Int("Level"), 1) << "the points wait for the way out";
  game.Tap("bath.back").Wait(8);
  EXPECT_EQ(game.Int("Level"), 2);
  EXPECT_EQ(game.Find<RoomNavigator>().Current(), Room::Bathroom);
}

TEST(Bath, RubbingOnTheSpotCountsAsManyContacts) {
  Game game(PetWith({}));
  Enter(game, "bathroom.bath");
  // A reference, so it follows the counter while the sponge moves; `before` below is a copy and
  // stays.
  const int& contacts = game.GetApp().GetPetState().dirt.dirtCount;
  const Vec2 face = game.Locate("pet.head");
  game.Press("bath.sponge").Slide(face, 0.3);
  const int before = contacts;
  for (const float side : {-60.f, 60.f, -60.f}) game.Slide(face + Vec2{side, 0}, 0.2);
  EXPECT_GE(contacts - before, 3);
}

TEST(Bath, OnlyOneIsFinishedInAHomeScene) {
  Game game(PetWith({{"Dirt_Time", longAgo}}));
  Enter(game, "bathroom.bath");
  Wash(game);
  game.Prefs().SetFloat("Dirt_Time", longAgo);
  // Makes the manager take up the dirt just written to the save. The wash that follows is the
  // second in this scene, and neither hygiene nor coins may change until the scene is loaded anew.
  game.Find<DirtManager>().Init();
  Wash(game);
  EXPECT_FLOAT_EQ(Hygiene(game), 2.f / 3);
  EXPECT_EQ(game.Int("Coins"), startingCoins + coinsPaid);

  game.Load("_Main");
  Enter(game, "bathroom.bath");
  Wash(game);
  EXPECT_FLOAT_EQ(Hygiene(game), 1);
}

TEST(Teeth, BrushAndLaserCleanThemAtAnySizeAndLeavingPaysThePointsOnce) {
  std::optional<Vec2> mouth;
  for (const int stage : {1, 9}) {
    SCOPED_TRACE(stage);
    Game game(PetWith({{"Character_Grow", stage},
                       {"UpperTeethDirt_Time", longAgo},
                       {"LowerTeethDirt_Time", longAgo},
                       {"TeethLaserDirt_Time", longAgo}}));
    Enter(game, stage == 1 ? "bathroom.teeth" : "bathroom.sink");
    // In the first round there is no earlier mouth, so the place is compared with itself. In the
    // second, the grown pet's mouth must lie within 15 of the small one's.
    EXPECT_LT(Length(game.Locate("wide") - mouth.value_or(game.Locate("wide"))), 15);
    mouth = game.Locate("wide");

    Brush(game, "Up");
    // Each dirty row costs a sixth and the tartar a third, so the start is 1/3. The upper row
    // brings it to 1/2, the lower to 2/3 and the laser to 1.
    EXPECT_FLOAT_EQ(Hygiene(game), 0.5f);
    EXPECT_EQ(game.Int("Coins"), startingCoins);
    Brush(game, "Down");
    EXPECT_FLOAT_EQ(Hygiene(game), 2.f / 3);
    EXPECT_EQ(game.Int("Coins"), startingCoins + coinsPaid);

    Laser(game);
    EXPECT_FLOAT_EQ(Hygiene(game), 1);
    EXPECT_EQ(game.Int("Coins"), startingCoins + 2 * coinsPaid);
    EXPECT_EQ(game.Int("teethWash"), 2);
    EXPECT_FALSE(game.Shows("wide"));
    EXPECT_FALSE(game.CanReach("pet.head"));

    game.Tap("teeth.back").Wait(1);
    EXPECT_TRUE(game.CanReach("pet.head"));
    EXPECT_EQ(game.Int("BarLevel"), startingPoints + 40);
    EXPECT_FLOAT_EQ(Hygiene(game.Relaunch(60)), 1);
  }
}

TEST(Teeth, TheCloseUpOutlastsAPotionsTransformation) {
  Game game(PetWith({{"PotionAdult", 1}, {"UpperTeethDirt_Time", longAgo}}));
  game.Wait(2).Tap("room.kitchen").Wait(1).Tap("food.next").Wait(0.5).Drag("food.item", "pet.head");
  ASSERT_EQ(game.Int("Character_Grow"), 11);
  Enter(game, "bathroom.teeth");
  const Vec2 closeUp = game.Locate("pet");
  // The potion's growth ends or goes on behind the page, but the pet must not shift while its
  // mouth is being worked on.
  EXPECT_EQ(game.Wait(6).Locate("pet"), closeUp);
  EXPECT_TRUE(game.Shows("wide"));
  EXPECT_NE(game.Tap("teeth.back").Wait(1).Locate("pet"), closeUp);
}

TEST(Teeth, AFlickOfOneFrameStillTakesTheSpotsOnItsWay) {
  Game game(PetWith({{"TeethLaserDirt_Time", longAgo}}));
  Enter(game, "bathroom.teeth");
  const std::string spot = Spots(game).at(0);
  const float y = game.Locate(spot).y;
  // Parks the laser at x = 1000, beyond the screen's 720, level with the spot. The next move jumps
  // to -100 in one go and never stops on the spot, so the path between the two points has to
  // count.
  game.Press("teeth.laser").Wait(0.2).Move({1000, 1140}).Wait(0.1).Move({1000, y}).Wait(0.1);
  ASSERT_TRUE(game.Shows(spot));
  game.Move({-100, y}).Wait(0.1);
  EXPECT_FALSE(game.Shows(spot));
}

TEST(Teeth, TheLaserInAnEyeStartlesThePetOnceNoTartarIsLeft) {
  for (const auto& [tartar, staysOpen] : {std::pair{longAgo, true}, {0.f, false}}) {
    Game game(PetWith({{"UpperTeethDirt_Time", longAgo}, {"TeethLaserDirt_Time", tartar}}));
    Enter(game, "bathroom.teeth");
    const Vec2 eye = game.Locate("teeth.eyeRight");
    // Goes round by x = 900, off the screen, so the beam comes to the eye from the side and not
    // across the teeth.
    game.Press("teeth.laser").Slide({900, 1140}, 0.2).Slide({900, eye.y}, 0.2).Slide(eye, 0.2).Wait(0.4);
    EXPECT_EQ(game.Shows("wide"), staysOpen);
    EXPECT_TRUE(game.Release().Wait(4).Shows("wide"));
  }
}

TEST(Teeth, TheRemainingSpotsAndTheDirtyRowShowAgainAfterAReload) {
  Game game(PetWith({{"LowerTeethDirt_Time", longAgo}, {"TeethLaserDirt_Time", longAgo}}));
  Enter(game, "bathroom.teeth");
  const auto drawn = Spots(game);
  game.Drag("teeth.laser", drawn.back()).Wait(0.5);
  const auto left = Spots(game);
  // One drag must take something and leave something, or the comparison after the reload would
  // prove nothing.
  ASSERT_THAT(left.size(), testing::AllOf(testing::Gt(0u), testing::Lt(drawn.size())));

  game.Load("_Main");
  Enter(game, "bathroom.teeth");
  EXPECT_EQ(Spots(game), left);
  EXPECT_FALSE(IsYellow(game, "teeth.UpMiddleRight"));
  EXPECT_TRUE(IsYellow(game, "teeth.DownMiddleLeft"));
  // A sixth is lost to the lower row and a third to the tartar that is left.
  EXPECT_FLOAT_EQ(Hygiene(game), 0.5f);
  Laser(game);
  Brush(game, "Down");
  EXPECT_FLOAT_EQ(Hygiene(game), 1);
}

TEST(Teeth, ADrawOfTartarAlwaysShowsASpot) {
  // With a single spot, every other draw comes up empty.
  auto hygiene = nlohmann::ordered_json::parse(std::ifstream(Window::AssetFolder() / "data/hygiene.json"));
  auto& spots = hygiene["teeth"]["spots"];
  spots.erase(spots.begin() + 1, spots.end());
  // Declared before the Game, so it is destroyed after it and the edited files last as long as the
  // game may read them.
  const EditedAssets assets({{"data/hygiene.json", hygiene.dump()}});
  Game game({}, {.assets = assets.Path()});
  for (int draw = 0; draw < 8; ++draw) {
    game.Relaunch(0);
    Enter(game, "bathroom.teeth");
    EXPECT_THAT(Spots(game), testing::ElementsAre("teeth.spot1"));
  }
}

TEST(Hygiene, EachPartIsDirtyOnlyAboveItsThresholdAndTimeAwayCounts) {
  struct Row {
    const char* key;
    float threshold;
    float hygiene;
  };
  Game game;
  for (const Row& row : {Row{"Dirt_Time", 36000, 2.f / 3},
                         {"UpperTeethDirt_Time", 18000, 5.f / 6},
                         {"LowerTeethDirt_Time", 18000, 5.f / 6},
                         {"TeethLaserDirt_Time", 18000, 2.f / 3}}) {
    SCOPED_TRACE(row.key);
    // Exactly at the threshold still counts as clean. One Game serves all four rows, so
    // "Dirt_Time" is put back to 0 here, as PetWith does not set it.
    EXPECT_FLOAT_EQ(Hygiene(game.Relaunch(0, PetWith({{row.key, row.threshold}, {"Dirt_Time", 0.f}}))), 1);
    // Two seconds with the app closed carry the part over its threshold: at 18002 an upper row
    // takes its sixth and leaves 5/6.
    EXPECT_FLOAT_EQ(Hygiene(game.Relaunch(2)), row.hygiene);
  }
}

TEST(Hygiene, EitherPageWakesThePetAndClosingItUnderAHeldToolLeavesNothingRunning) {
  for (const auto& [way, tool] :
       {std::pair{"bathroom.bath", "bath.shower"}, {"bathroom.teeth", "teeth.laser"}}) {
    SCOPED_TRACE(tool);
    Game game(PetWith(
        {{"Character_IsSleeping", 1}, {"Character_EnergyDiff", 1.f}, {"UpperTeethDirt_Time", longAgo}}));
    Enter(game, way);
    EXPECT_EQ(game.Int("Character_IsSleeping"), 0);
    // `way` is a plain character pointer, so one side is made a string_view to compare the text
    // and not the addresses.
    EXPECT_EQ(game.Shows("wide"), way == std::string_view("bathroom.teeth"));

    game.Press(tool).Slide({360, 300}, 0.3);
    // Closes the page from the code while the finger still holds the tool, so the tool gets no
    // release before its page goes.
    game.Find<RoomNavigator>().ClosePage();
    game.Wait(4);
    EXPECT_FALSE(game.GetApp().GetPetState().modes.isTeeth);
    EXPECT_EQ(game.Find<Animator>().CurrentState(PetRig::reactionLayer), "ANIMATION.IDLE");
    for (const auto& component : game.Find<Sound>().GetObject().Components()) {
      // The cast gives null for components that are not audio sources, and those pass the check.
      const auto* loop = dynamic_cast<const AudioSource*>(component.get());
      EXPECT_FALSE(loop && loop->IsPlaying());
    }
    EXPECT_TRUE(game.Release().Tap(way).Wait(1).CanReach(tool));
  }
}

}  // namespace
}  // namespace zib
