/*
 * Plays a new player's first session by touch: the age question, the tutorial from "intro" to
 * "night", the gift of a collar and the way home. The table `steps` is the script that Play walks,
 * comparing what can be touched with the row before it makes the row's move. The tests play up to
 * a chosen step, disturb it by closing, skipping or wrong touches, and then hold the result
 * against ExpectTheFirstMorning. That check expects the gift still unopened, so it has to run
 * before TakeTheCollarAndGoHome, which opens it.
 */
#include "pet/tutorial/TutoHints.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr auto pointer = "tutorial.pointer";

// All that a finger can reach, but for the pet itself.
std::vector<std::string> Reachable(Game& game) {
  std::vector<std::string> names;
  for (const Playtest::Control& control : game.Controls()) {
    // The dot belongs to the prefix: names under "pet." drop out, since the pet's own parts would
    // otherwise turn up in the lists of the steps.
    if (!control.name.starts_with("pet.")) names.push_back(control.name);
  }
  return names;
}

void Answer(Game& game, int year) {
  const std::string row = "age." + std::to_string(year);
  // The spot is read once and reused, so every swipe starts from the same place however far the
  // list has moved.
  const Vec2 wheel = game.Wait(0.5).Locate("age.years");
  // The finger moves up by 190 and never down, so the year must lie below the rows first shown. It
  // rests for 0.3 seconds before it lifts, and forty swipes bound the search if the row does not
  // turn up.
  for (int turn = 0; turn < 40 && !game.CanReach(row); ++turn)
    game.Press(wheel).Slide(wheel - Vec2{0, 190}, 0.6).Wait(0.3).Release().Wait(0.6);
  game.Tap(row).Wait(0.5).Tap("age.ok").Wait(1);
}

// As a child who cannot read does it: wherever the pointer is.
void TapThere(Game& game) { game.Tap(game.Locate(pointer)); }

// One row of the script. Play finds a row by its name, so names must stay unique: a second row of
// the same name could not be started from.
struct Step {
  std::string name;
  // What can be touched when the step is due.
  std::vector<std::string> offered;
  // Rows that give no move of their own, such as "kitchen" or "lamp", fall back on a tap at the
  // pointer.
  std::function<void(Game&)> take = TapThere;
};

// Shared by the sponge, the shower and the way out. As the same four controls are offered in all
// three, that list cannot tell these steps apart; the pointer's place does.
const std::vector<std::string> inTheBath{"tutorial.skip", "bath.back", "bath.sponge", "bath.shower"};
// The order is the order of play. An empty list means that nothing but the pet may be reachable,
// as in "birth" and "night", which are simply waited out.
const Step steps[] = {
    {"intro", {"intro.egg"}, [](Game& game) { game.Tap(game.Locate("intro.hand")); }},
    {"birth", {}, [](Game& game) { game.Wait(8); }},
    {"kitchen", {"tutorial.skip", "room.kitchen"}},
    {"meal",
     {"tutorial.skip", "room.kitchen", "food.item"},
     [](Game& game) { game.Press(game.Locate(pointer)).Slide("pet.mouth", 0.5).Release(); }},
    {"bathroom", {"tutorial.skip", "room.bathroom"}},
    {"tub", {"tutorial.skip", "room.bathroom", "bathroom.bath", "bathroom.tub"}},
    {"sponge", inTheBath,
     [](Game& game) {
       // One press carries the sponge over two places, brow and belly, before it is let go.
       game.Press(game.Locate(pointer)).Slide("bath.browLeft", 0.5).Slide("bath.belly", 0.5).Release();
     }},
    {"shower", inTheBath, [](Game& game) { game.Press(game.Locate(pointer)).Wait(1).Release(); }},
    {"way out", inTheBath},
    {"bedroom", {"tutorial.skip", "room.bedroom"}},
    {"lamp", {"tutorial.skip", "room.bedroom", "bedroom.lamp", "bedroom.light"}},
    {"night", {}, [](Game& game) { game.Wait(1); }}};

// From the step named `first` up to, but without, the one named `end`.
void Play(Game& game, std::string_view first = "intro", std::string_view end = {}) {
  // An empty `end` matches no name, so the walk runs to the last row. With `first` equal to `end`
  // nothing is played, which is how a test stops at the intro itself. A name that is not in the
  // table also plays nothing.
  for (const auto* step = std::ranges::find(steps, first, &Step::name);
       step != std::end(steps) && step->name != end; ++step) {
    // The order of the controls does not matter, but one too many or too few fails. The assertion
    // leaves Play alone, not the calling test, which carries on with its next line.
    ASSERT_THAT(Reachable(game), UnorderedElementsAreArray(step->offered)) << step->name;
    step->take(game);
    game.Wait(0.8);
  }
}

// The one state that every road through the tutorial must end in, whether played, skipped,
// restarted or touched at random.
void ExpectTheFirstMorning(Game& game) {
  EXPECT_EQ(game.Int("Tuto"), 0);
  EXPECT_EQ(game.Int("Level"), 1);
  EXPECT_EQ(game.Int("Fruit1"), 4);
  EXPECT_EQ(game.Int("Fruit2"), 2);
  // FieldsAre goes by the declaration order of the struct and needs a matcher per field, so adding
  // or moving a field there means changing this list too.
  EXPECT_THAT(game.GetApp().GetPetState().needs,
              testing::FieldsAre(testing::FloatNear(0.2f, 0.01f), testing::FloatNear(0.75f, 0.01f),
                                 testing::FloatNear(0.75f, 0.01f), testing::FloatNear(0.33f, 0.01f), false,
                                 false, 0, 0));
  EXPECT_FALSE(game.GetApp().GetPetState().dirt.isDirt);
  EXPECT_FALSE(game.Shows(pointer) || game.Shows("hint.games"));
  // An exact list: the rooms stay out of reach until the present is opened.
  EXPECT_THAT(Reachable(game), testing::ElementsAre("present.open"));
}

void TakeTheCollarAndGoHome(Game& game) {
  const int coins = game.Int("Coins");
  game.Tap(game.Locate("present.hand")).Wait(1);
  TapThere(game);
  EXPECT_NE(game.Int("Character_Custom_CollarsInit"), 0);
  // The collar itself costs nothing. This also pins the balance, so the gain checked below must
  // come from the steps after it.
  EXPECT_EQ(game.Int("Coins"), coins);
  game.Wait(2).Tap("dressing.back").Wait(1).Tap("remind.yes").Wait(1).Tap("daily.ok").Wait(1);
  EXPECT_GT(game.Int("Coins"), coins);
  EXPECT_FALSE(game.Shows(pointer));
  EXPECT_THAT(Reachable(game), testing::IsSupersetOf({"top.level", "top.options", "room.shop", "room.living",
                                                      "room.kitchen", "room.bathroom", "room.bedroom"}));
}

// Starts a save at the tutorial without the age question. "Tuto" is 1 here and has to be 0 in
// ExpectTheFirstMorning.
const Game::Keys atTheIntro{{"Tuto", 1}, {"NotifsAsk", 0}, {"Bonus", 0}};

TEST(FirstRun, AChildAndAnAdultFollowThePointersFromAnEmptySaveToTheWornCollar) {
  for (const auto& [year, audience] : {std::pair{2020, 1}, {1995, 2}}) {
    // Two runs cover two things at once: the child of 2020 plays on a screen 1280 high, the adult
    // of 1995 on one 1680 high.
    Game game = Game::NewPlayer({.size = {720, audience == 1 ? 1280 : 1680}});
    Answer(game, year);
    EXPECT_EQ(game.Int("IsCoppa"), audience);
    Play(game);
    EXPECT_EQ(game.Int("feeder"), 1);
    EXPECT_EQ(game.Int("washTumbit"), 1);
    ExpectTheFirstMorning(game);
    TakeTheCollarAndGoHome(game);
    EXPECT_EQ(game.Int("Notifications"), 1);
    EXPECT_EQ(game.Tap("top.options").Wait(1).CanReach("options.social"), audience == 2);
    game.Tap("options.close").Tap("room.bathroom").Wait(1);
    EXPECT_TRUE(game.CanReach("bathroom.teeth"));
    EXPECT_EQ(game.Float("Dirt_Time"), 0);
  }
}

// The question, the calendar, the hints, and only then the offer that blocks nothing: never two in one place.
TEST(FirstRun, TheFirstMorningShowsOneThingAtATime) {
  // A copy, because the shared keys are constant and the other tests start without these four
  // hints.
  Game::Keys hintsUnused = atTheIntro;
  for (const char* hint : {"TutoGame", "TutoShop", "TutoCity", "TutoCityMenu"}) hintsUnused.insert({hint, 0});
  // A seed whose first morning offers the diamond gift.
  Game game(hintsUnused, {.seed = 3});
  Play(game);
  game.Tap(game.Locate("present.hand")).Wait(1);
  TapThere(game);
  game.Wait(3).Tap("dressing.back").Wait(3);
  // Names come out in the order of this list, not in the order of appearance, and the ElementsAre
  // checks below rely on that.
  const auto seen = [&game] {
    std::vector<std::string> shown;
    for (const char* thing : {"remind", "daily", "hint.games", "hint.shop", "hint.city", "gift"}) {
      if (game.Shows(thing)) shown.emplace_back(thing);
    }
    return shown;
  };
  EXPECT_THAT(seen(), testing::ElementsAre("remind"));
  game.Tap("remind.yes").Wait(3);
  EXPECT_THAT(seen(), testing::ElementsAre("daily"));
  game.Tap("daily.ok").Wait(3);
  // The hint for the shop is held back until the games have been visited, while the one for the
  // city may stand beside either.
  EXPECT_THAT(seen(), testing::ElementsAre("hint.games", "hint.city"));
  game.Tap("room.games").Wait(1).Tap("games.back").Wait(3);
  EXPECT_THAT(seen(), testing::ElementsAre("hint.shop", "hint.city"));
  game.Tap("room.shop").Wait(1).Tap("shop.close").Wait(1).Tap("room.city").Wait(1).Tap("city.back").Wait(3);
  EXPECT_THAT(seen(), testing::ElementsAre("gift"));
}

TEST(AgeGate, TheRegionSetsTheAgeOfConsent) {
  using enum Consent::Region;
  // The rows sit on both sides of each limit: 12 and 13 elsewhere, 15 and 16 in the Eea. An
  // unknown region still counts 15 as a child, where Other would already count an adult.
  for (const auto& [region, age, isChild] : {std::tuple{Other, 12, true},
                                             {Other, 13, false},
                                             {Eea, 15, true},
                                             {Eea, 16, false},
                                             {Unknown, 15, true}}) {
    Game game = Game::NewPlayer();
    game.outside.region = region;
    // The first launch happened before the region was set, so the app is started again with it in
    // place.
    game.Relaunch(0);
    // Ages are counted from 2026, so 13 becomes the row for 2013.
    Answer(game, 2026 - age);
    const Shell& shell = game.GetApp().GetShell();
    EXPECT_EQ(shell.isCoppa, isChild) << age;
    EXPECT_EQ(shell.consent.GetStatus(), isChild ? Consent::Status::Revoked : Consent::Status::Granted);
    EXPECT_FALSE(game.Relaunch(0).Shows("age"));
    EXPECT_EQ(game.GetApp().GetShell().isCoppa, isChild) << age;
  }
}

TEST(AgeGate, NoYearIsNoAnswerAndNothingIsSetUpWithoutOne) {
  Game game = Game::NewPlayer();
  // Confirms twice without an answer: first before any choice, then after a chosen year has been
  // taken back with "age.none".
  game.Wait(1).Tap("age.ok").Tap("age.2025").Wait(1).Tap("age.none").Wait(1).Tap("age.ok");
  EXPECT_THAT(Reachable(game), testing::Each(testing::StartsWith("age.")));
  // Zero stands for unanswered; the answers are stored as 1 for a child and 2 for an adult.
  EXPECT_EQ(game.Int("IsCoppa"), 0);
  EXPECT_FALSE(game.GetApp().GetVideos().Audience());
  EXPECT_FALSE(game.GetApp().GetShell().reminders.IsInitialized());
}

TEST(Tutorial, ClosedAtAnyStepItStartsOverEvenDaysLater) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Game game(atTheIntro);
    // Stops just before the named step, so the app is closed while that step is due. The Play
    // after the relaunch begins at "intro" again and fails at once if the tutorial resumed midway.
    Play(game, "intro", step.name);
    game.Relaunch(3 * 24 * 3600).Wait(1);
    Play(game);
    ExpectTheFirstMorning(game);
  }
}

TEST(Tutorial, ClosedAndOpenedHoursLaterItsFullNeedsHaveRunDownForTheTimeAway) {
  Game game(atTheIntro);
  game.Wait(30).Relaunch(4 * 3600);
  const Needs& needs = game.GetApp().GetPetState().needs;
  // Food runs out in 8 hours, joy in 10 and energy in 12, so four hours away leave 0.5, 0.6 and
  // about 0.667.
  EXPECT_NEAR(needs.foodNow, 1 - 4.f / 8, 0.001f);
  EXPECT_NEAR(needs.joyNow, 1 - 4.f / 10, 0.001f);
  EXPECT_NEAR(needs.energyNow, 1 - 4.f / 12, 0.001f);
  EXPECT_TRUE(game.Shows("intro"));
}

TEST(Tutorial, ClosedAtTheGiftTheMorningIsKeptAndTheQuestionComesAtBedtime) {
  Game game(atTheIntro);
  Play(game);
  game.Relaunch(0).Wait(1);
  EXPECT_NEAR(game.Float("Character_BarFood"), 0.2f, 0.01f);
  game.Tap("room.bedroom").Wait(1).Tap("bedroom.lamp").Wait(1).Tap("remind.no");
  EXPECT_EQ(game.Int("Notifications"), 0);
  EXPECT_FALSE(game.Tap("bedroom.lamp").Tap("bedroom.lamp").Shows("remind"));

  // With notifications already on, even a direct call must not bring the question up, although
  // "NotifsAsk" says that it was never asked.
  game.Relaunch(0, {{"NotifsAsk", 0}, {"Notifications", 1}}).Find<TutoHints>().NotifsAsk();
  EXPECT_FALSE(game.Shows("remind"));
}

TEST(Tutorial, SkippingEndsItCleanlyFromEveryStep) {
  for (const Step& step : steps) {
    // Leaves out "intro", "birth" and "night", which offer no skip button.
    if (std::ranges::count(step.offered, "tutorial.skip") == 0) continue;
    SCOPED_TRACE(step.name);
    Game game(atTheIntro);
    Play(game, "intro", step.name);
    // Controls is asked directly instead of Reachable, so here the pet must be out of reach as
    // well.
    EXPECT_THAT(game.Tap("tutorial.skip").Controls(), IsEmpty());
    game.Wait(5);
    ExpectTheFirstMorning(game);
    TakeTheCollarAndGoHome(game);
  }
}

TEST(Tutorial, ALevelEarnedOnTheWayWaitsUntilThePlayerIsBackFromTheGift) {
  Game game(atTheIntro);
  Play(game, "intro", "kitchen");
  // The long stroke earns the points for the level. ExpectTheFirstMorning still demands level 1
  // after it, and level 2 comes only after the dressing room is left.
  game.Background(12 * 3600).Press("pet.head").Slide("pet.hip", 0.3).Wait(7).Release();
  game.Tap("tutorial.skip").Wait(10);
  ExpectTheFirstMorning(game);
  game.Tap("present.open").Wait(1).Tap("item.buy").Wait(1).Tap("dressing.back").Wait(10);
  EXPECT_EQ(game.Int("Level"), 2);
  EXPECT_TRUE(game.CanReach("bonus.ok"));
}

TEST(Tutorial, ThePointerAtTheCollarGivesWayToAPanelAndComesBack) {
  Game game(atTheIntro);
  Play(game);
  game.Tap(game.Locate("present.hand")).Wait(1);
  EXPECT_TRUE(game.Shows(pointer));
  EXPECT_FALSE(game.Tap("top.coinPacks").Wait(1).Shows(pointer));
  game.Tap("coins.close").Wait(1);
  TapThere(game);
  EXPECT_NE(game.Int("Character_Custom_CollarsInit"), 0);
}

TEST(Tutorial, AStepThatIsDoneWronglyIsPointedOutAgain) {
  Game game(atTheIntro);
  // Allows one second for the pointer to settle, then accepts less than one unit between it and
  // the control.
  const auto pointsAt = [&game](std::string_view control) {
    game.Wait(1);
    return Length(game.Locate(pointer) - game.Locate(control)) < 1;
  };
  Play(game, "intro", "meal");
  game.Press("food.item").Slide(Vec2{40, 200}, 0.3);
  EXPECT_FALSE(game.Shows(pointer));
  game.Release().Tap("room.kitchen");
  EXPECT_TRUE(pointsAt("food.item"));

  Play(game, "meal", "tub");
  // A copy, not a reference, so the value from before the tap survives for the comparison.
  const float life = game.GetApp().GetPetState().needs.lifeNow;
  game.Tap("room.bathroom").Wait(0.5);
  EXPECT_EQ(game.GetApp().GetPetState().needs.lifeNow, life);
  Play(game, "tub", "sponge");
  // Wrong twice over: water before soap, then the sponge dropped in a corner. Neither may move the
  // tutorial on to the shower.
  game.Press("bath.shower").Wait(1).Release().Press("bath.sponge").Slide(Vec2{690, 1200}, 0.3).Release();
  EXPECT_TRUE(pointsAt("bath.sponge"));
  // Leaving unwashed sends the pointer back to the tub, so the Play below starts again from "tub".
  game.Tap("bath.back");
  EXPECT_TRUE(pointsAt("bathroom.bath"));

  Play(game, "tub", "way out");
  game.Drag("bath.sponge", "bath.belly");
  EXPECT_TRUE(pointsAt("bath.back"));
  Play(game, "way out");
  ExpectTheFirstMorning(game);
}

TEST(Tutorial, RandomTouchesNeverLeaveThePlayerWithoutAPointer) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    Game game(atTheIntro, {.seed = seed});
    Random random(seed);
    Play(game, "intro", "kitchen");
    // Below the skip button.
    const auto anywhere = [&random] { return Vec2{random.Float(0, 720), random.Float(120, 1280)}; };
    for (int touch = 0; touch < 150 && !game.Shows("tutorial.night"); ++touch) {
      ASSERT_TRUE(game.Shows(pointer)) << "seed " << seed << ", touch " << touch;
      // Every third touch goes to the pointer, so the tutorial can advance. Slides of even touches
      // end at the mouth, so touches 0, 6 and 12 are the ones that can carry food there.
      game.Press(touch % 3 == 0 ? game.Locate(pointer) : anywhere());
      if (random.Int(0, 2) == 0) game.Slide(touch % 2 == 0 ? game.Locate("pet.mouth") : anywhere(), 0.2);
      game.Release().Wait(0.1);
    }
    game.Wait(2);
    ExpectTheFirstMorning(game);
  }
}

TEST(Hints, TheShopFollowsTheGamesAndEachIsUsedOnce) {
  Game game({{"TutoGame", 0}, {"TutoShop", 0}});
  EXPECT_FALSE(game.Wait(1).Shows("hint.shop"));
  game.Tap(game.Locate("hint.games")).Wait(1);
  EXPECT_FALSE(game.Shows("hint.shop")) << "its button is not on the games screen";
  game.Tap("games.back").Wait(1);
  EXPECT_TRUE(game.Shows("hint.shop"));
  // The second half runs only if the first is false, so the hint must be gone both now and after a
  // relaunch.
  EXPECT_FALSE(game.Shows("hint.games") || game.Relaunch(0).Wait(1).Shows("hint.games"));
  game.Tap(game.Locate("hint.shop")).Wait(1).Tap("shop.close");
  EXPECT_FALSE(game.Shows("hint.shop") || game.Relaunch(0).Wait(1).Shows("hint.shop"));
}

}  // namespace
}  // namespace zib
