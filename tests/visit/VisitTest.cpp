/*
 * Plays visits to other pets' homes through the real scenes and compares the screen with the visit
 * state, the saved numbers and the data files. Travel goes there by touch as a player would, while
 * Revisit reloads the scene directly to draw many visitors quickly. Since visitors are random,
 * several tests loop until they have met enough of the kind they need, with a limit on visits so
 * that a missing kind fails instead of hanging.
 */
#include <fmt/core.h>

#include "rewards/city/TravelManager.h"
#include "shell/LoadAsync.h"
#include "support/Game.h"
#include "visit/VisitorAnimationManager.h"
#include "visit/VisitorBarManager.h"
#include "wardrobe/Clothes.h"

namespace zib {
namespace {

// Pairs each door button with the room's name in the data, which for the bedroom is plain Room.
constexpr std::array rooms{std::pair{"room.living", "Living"}, std::pair{"room.kitchen", "Kitchen"},
                           std::pair{"room.bathroom", "Bathroom"}, std::pair{"room.bedroom", "Room"}};

// The waits let each screen open before the next tap.
Playtest& Travel(Game& game) {
  return game.Wait(2).Tap("room.city").Wait(1).Tap("city.travel").Wait(1).Tap("travel.go").Wait(1);
}

// The next visitor, without going home in between.
Playtest& Revisit(Game& game) {
  game.GetEngine().LoadScene(visitScene);
  return game.Wait(0.1);
}

// std::stoi accepts a leading plus, so a label such as +3 reads as 3. Text that does not start
// with a number throws and fails the test.
int Number(Game& game, std::string_view label) { return std::stoi(game.TextOf(label)); }

// Every piece of the room that is on screen stands in it, as it was drawn.
void ExpectFurnished(Game& game, std::string_view room) {
  const Data defs = game.GetEngine().resources.Read("data/rooms");
  for (const Data& def : defs.Items()) {
    if (def["name"].String() != room) continue;
    for (const char* layer : {"behindPet", "beforePet"}) {
      for (const Data& element : def.Items(layer)) {
        // The room's name is part of the decor key but not of the object's: for Kitchen and Fridge
        // the key is KitchenFridge and the object Fridge_1.
        const std::string name = fmt::format("{}{}", room, element.String());
        const auto& decor = game.GetApp().GetVisitState().decor;
        // A piece without an entry in decor is expected as item 1.
        const int item = decor.contains(name) ? decor.at(name) : 1;
        EXPECT_TRUE(game.Shows(fmt::format("{}_{}", element.String(), item))) << name << " " << item;
      }
    }
  }
}

TEST(Visit, ATripByTouchLikesOpensTheChestWalksTheRoomsAndComesHomeWithThePrize) {
  Game game({{"Diamonds", 3}, {"Stickers_Won", 2}});
  ASSERT_EQ(Travel(game).GetEngine().CurrentScene().Name(), visitScene);
  EXPECT_TRUE(game.Shows("visit.flag"));
  const int likes = Number(game, "visit.likes");
  game.Tap("visit.like");
  EXPECT_EQ(Number(game, "visit.likes"), likes + 1);
  EXPECT_EQ(game.Int("Travel_Like_Give"), 1);
  EXPECT_TRUE(game.Shows("visit.liked"));
  EXPECT_FALSE(game.CanReach("visit.like"));

  game.Tap("visit.chest").Wait(1);
  EXPECT_FALSE(game.CanReach("visit.chest"));
  // Takes off the 3 diamonds and 2 stickers of the starting state, leaving what the chest gave.
  const int diamonds = game.Int("Diamonds") - 3, stickers = game.Int("Stickers_Won") - 2;
  EXPECT_TRUE((diamonds == 0 && stickers == 5) || (diamonds >= 1 && diamonds <= 4 && stickers == 0));
  // One of the two is always zero here, so the sum is the amount of whichever prize came.
  EXPECT_EQ(game.TextOf("visit.rewardAmount"), fmt::format("+{}", diamonds + stickers));
  EXPECT_EQ(game.Shows("visit.sticker"), stickers != 0);

  for (const auto& [button, room] : rooms) {
    game.Tap(button).Wait(1);
    ExpectFurnished(game, room);
  }
  // The walk ends in the bedroom, so pieces from rooms passed earlier must no longer show.
  EXPECT_FALSE(game.Shows("Fridge_1") || game.Shows("Sink_1"));

  game.Tap("visit.home").Wait(2);
  EXPECT_EQ(game.GetEngine().CurrentScene().Name(), homeScene);
  EXPECT_EQ(game.Int("Character_IsPlaying"), 0);
  EXPECT_EQ(Number(game, "top.diamonds"), 3 + diamonds);
}

TEST(Visit, TheChestOpensOnceWithEitherPrizeAndEachVisitGivesOneLike) {
  Game game;
  game.Load(visitScene).Wait(1);
  bool sawStickers = false, sawDiamonds = false;
  int visits = 0;
  // Stops as soon as both prizes have been seen, and gives up after twenty visits.
  for (; visits < 20 && !(sawStickers && sawDiamonds); ++visits) {
    EXPECT_FALSE(game.Shows("visit.liked"));
    game.Tap("visit.like");
    const int diamonds = game.Int("Diamonds"), stickers = game.Int("Stickers_Won");
    game.Tap("visit.chest").Wait(0.5);
    // Touches the place of the reward after the chest has opened. The balance is compared
    // afterwards, so a second payout would show as more than the label says.
    game.Tap(game.Locate("visit.reward")).Wait(0.5);
    (game.Int("Stickers_Won") > stickers ? sawStickers : sawDiamonds) = true;
    EXPECT_EQ(game.Int("Stickers_Won") - stickers + game.Int("Diamonds") - diamonds,
              Number(game, "visit.rewardAmount"));
    Revisit(game);
  }
  EXPECT_TRUE(sawStickers && sawDiamonds);
  // One like was given in each round, so a lost or doubled one would break the equality.
  EXPECT_EQ(game.Int("Travel_Like_Give"), visits);
}

TEST(Visit, ASleepingVisitorDreamsOutsideTheBedroomAndTheNextOneFallsAsleepToo) {
  Game game;
  game.Load(visitScene).Wait(1);
  int sleepers = 0;
  // Awake visitors are passed over until two sleepers have been met, or 200 visits made.
  for (int visit = 0; sleepers < 2 && visit < 200; ++visit) {
    if (!game.Shows("pet.asleep")) {
      EXPECT_FALSE(game.Find<VisitorAnimationManager>().IsAsleep());
      Revisit(game);
      continue;
    }
    ++sleepers;
    EXPECT_TRUE(game.Find<VisitorAnimationManager>().IsAsleep()) << "sleeper " << sleepers;
    EXPECT_FALSE(game.Shows("pet"));
    // Touching the dream leads to the bedroom, where the pet itself is seen and it is night.
    // Leaving for the kitchen must bring the dream back without waking it.
    game.Tap("pet.asleep").Wait(1);
    EXPECT_TRUE(game.Shows("pet") && game.Shows("visit.night"));
    EXPECT_TRUE(game.Find<VisitorAnimationManager>().IsAsleep());
    game.Tap("room.kitchen").Wait(1);
    EXPECT_TRUE(game.Shows("pet.asleep") && !game.Shows("visit.night"));
    // Goes home and comes back, so the second sleeper is met after a full change of scenes.
    game.Tap("visit.home").Wait(2).Load(visitScene).Wait(1);
  }
  EXPECT_EQ(sleepers, 2);
}

TEST(Visit, AVisitorFedPastFullHasABellyUnderItsClothesToo) {
  Game game;
  game.Load(visitScene).Wait(0.1);
  int round = 0, slim = 0;
  for (int visit = 0; visit < 60 && (round < 2 || slim < 2); ++visit) {
    const float food = game.Find<VisitorBarManager>().Drawn().foodNow;
    // Found again in each round, because Revisit loads the scene anew.
    const Object& pet = *game.GetEngine().CurrentScene().Root().Find("pet");
    const float belly = pet.Find("body")->Get<Mesh>()->ShapeWeight(0);
    // Food of 1.2 gives a weight of 60 and 1.1 gives 50, while anything up to 1 gives none.
    EXPECT_FLOAT_EQ(belly, food > 1 ? food * 100 - 60 : 0) << food;
    // The dress must bulge exactly as the body does, or the belly would poke through it.
    EXPECT_FLOAT_EQ(pet.Find("dress")->Get<Mesh>()->ShapeWeight(0), belly);
    ++(food > 1 ? round : slim);
    Revisit(game);
  }
  EXPECT_GE(round, 2);
  EXPECT_GE(slim, 2);
}

TEST(Visit, ACostumesHairComesInAnyOfTheColours) {
  Game game;
  const Clothes clothes(game.GetEngine().resources);
  // A reference to the live state, so it describes the new visitor after each Revisit.
  const Look& look = game.GetApp().GetVisitState().look;
  game.Load(visitScene).Wait(0.1);
  int worn = 0, recoloured = 0;
  for (int visit = 0; visit < 1000 && worn < 8; ++visit, Revisit(game)) {
    const Item& costume = clothes[Category::Costumes][look.item[Category::Costumes]];
    // Skips visitors whose hair is not the costume's. Revisit stands in the loop header, so
    // continue still moves on to the next visitor.
    if (!look.isCostumes[Category::Hairs] || costume.hairs == 0) continue;
    const Object& hair = *game.GetEngine().CurrentScene().Root().Find("pet")->Find("hair");
    const Color shown = hair.Get<Mesh>()->GetMaterial().color;
    const Color own = clothes.HairColor(costume.hairsColor);
    ++worn;
    // Compares red, green and blue but not alpha. A draw may hit the costume's own colour, so only
    // half of the eight must differ.
    recoloured += std::tie(shown.r, shown.g, shown.b) != std::tie(own.r, own.g, own.b);
  }
  EXPECT_EQ(worn, 8);
  EXPECT_GE(recoloured, 4);
}

TEST(Visit, TwoHundredVisitorsAndTheirHomesLoadWholeAndLetGoOfTheirRooms) {
  Game game;
  game.Load(visitScene).Wait(0.1);
  for (int visit = 0; visit < 200; ++visit) {
    for (const auto& [button, room] : rooms) {
      game.Tap(button).Wait(0.05);
      ExpectFurnished(game, room);
    }
    // Stops at the first visit with a missing resource and names it, as the list would otherwise
    // fail every later visit too.
    ASSERT_THAT(game.GetEngine().resources.Missing(), testing::IsEmpty()) << "visit " << visit;
    Revisit(game);
  }
}

}  // namespace
}  // namespace zib
