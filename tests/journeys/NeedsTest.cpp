/*
 * Checks how the pet's food, joy and energy change with time, play and sleep, by running the whole
 * game on a clock the tests control. A test starts from a save with chosen values, passes time by
 * waiting, going to the background or relaunching, and then reads the needs from the app's state
 * and the effects from controls, texts and saved keys. The expected numbers follow from the rates:
 * awake, a full unit of food lasts 8 hours, joy 10 and energy 12.
 */
#include "pet/BarManager.h"
#include "shell/PackedTime.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr double hour = 3600;
// For food, 0.005 is 144 seconds' worth, so the few seconds that taps and waits take do not
// matter.
constexpr float aFewTicks = 0.005f;

// Asked for anew at each check, so that no reference is kept across a relaunch.
const Needs& NeedsOf(Game& game) { return game.GetApp().GetPetState().needs; }

std::string StateOf(Game& game) { return game.Find<Animator>().CurrentState(PetRig::reactionLayer); }

void ExpectNeeds(Game& game, float food, float joy, float energy) {
  EXPECT_NEAR(NeedsOf(game).foodNow, food, aFewTicks);
  EXPECT_NEAR(NeedsOf(game).joyNow, joy, aFewTicks);
  EXPECT_NEAR(NeedsOf(game).energyNow, energy, aFewTicks);
}

TEST(Needs, TwoHoursCostTheSameWhetherPlayedBackgroundedOrClosed) {
  // Each way adds up to 7200 seconds; the last is 3600 + 3000 + 600. Each gets a new Game, so the
  // losses do not pile up.
  const std::function<void(Game&)> ways[] = {
      [](Game& game) { game.Background(2 * hour); },
      [](Game& game) { game.Relaunch(2 * hour); },
      [](Game& game) { game.Background(hour).Relaunch(hour - 600).Wait(600); },
  };
  for (const auto& passTwoHours : ways) {
    Game game;
    passTwoHours(game);
    ExpectNeeds(game, 0.8f - 2.f / 8, 1 - 2.f / 10, 0.8f - 2.f / 12);
    // Food stands within a few ticks of 0.55 here, so either text is right.
    EXPECT_THAT(game.Wait(1).TextOf("need.food"), testing::AnyOf("55 %", "56 %"));
  }
}

// About 317 years each way. Forward empties the needs; back fills them to their upper limits,
// which is 1.5 for food though the text stops at 100 %.
TEST(Needs, AnyAbsenceLeavesThemWithinTheirRange) {
  Game game;
  game.Relaunch(1e10);
  ExpectNeeds(game, 0, 0, 0);
  game.Relaunch(-1e10);
  ExpectNeeds(game, 1.5f, 1, 1);
  EXPECT_EQ(game.TextOf("need.food"), "100 %");
}

TEST(Needs, AChangeIsClampedBetweenTwoMovementsAndShowsItsMarkerForThreeSeconds) {
  Game game({{"Character_BarFood", 1.35f}, {"Character_BarJoy", 0.2f}});
  BarManager& bar = game.Find<BarManager>();
  bar.BarFood({.add = 0.2f});
  // 1.35 + 0.2 is cut to 1.5 first and then loses one second's worth. Clamping after that movement
  // would give 1.5 exactly.
  EXPECT_FLOAT_EQ(NeedsOf(game).foodNow, 1.5f - 1 / (8.f * hour));

  const Object& marker = *game.GetEngine().CurrentScene().Root().Find("need.joy.changed");
  bar.BarJoy({.add = 0.5f, .substract = 0.1f});
  game.Wait(2);
  EXPECT_NEAR(NeedsOf(game).joyNow, 0.6f, aFewTicks);
  bar.BarJoy({.add = 0.1f});
  // The second change starts the three seconds again: the marker is still there 4.9 seconds after
  // the first change and gone 3.1 seconds after the second.
  game.Wait(2.9);
  EXPECT_EQ(marker.alpha, 1);
  game.Wait(0.2);
  EXPECT_EQ(marker.alpha, 0);
}

TEST(Needs, ComingBackFromPlayRaisesJoyAndPaysForIt) {
  Game game({{"Character_BarJoy", 0.2f}});
  game.Find<Loader>().Launch("_Main");
  EXPECT_EQ(game.Int("Character_IsPlaying"), 1);
  // As if a game had lasted a minute and a half.
  game.Prefs().SetString("sysString", PackTime(game.outside.now - std::chrono::seconds(90)));
  game.Wait(0.1);
  EXPECT_NEAR(NeedsOf(game).joyNow, 0.7f, aFewTicks);
  EXPECT_EQ(game.Int("BarLevel"), 101 + 12);
  EXPECT_EQ(game.Int("gamer"), 1);
  EXPECT_EQ(game.Int("Character_IsPlaying"), 0);
}

TEST(Sleep, ThePetSleepsOnThroughARelaunchAndIsPaidWhenWoken) {
  Game game({{"Character_BarEnergy", 0.25f}});
  game.Tap("room.bedroom").Tap("bedroom.lamp").Wait(4);
  EXPECT_EQ(StateOf(game), "ANIMATION.SLEEP");
  EXPECT_TRUE(game.Shows("bedroom.night"));
  game.Tap("room.kitchen");
  EXPECT_FALSE(game.Shows("pet"));
  EXPECT_TRUE(game.Shows("pet.asleep"));

  game.Relaunch(746);
  EXPECT_FALSE(game.Shows("pet"));
  // About 750 seconds asleep, 4 before the relaunch and 746 closed, bring 0.625: asleep, a full
  // unit takes some 20 minutes.
  EXPECT_NEAR(NeedsOf(game).energyNow, 0.875f, aFewTicks);
  game.Tap("pet.asleep").Wait(1);
  EXPECT_EQ(StateOf(game), "ANIMATION.SLEEP");
  EXPECT_FALSE(game.Shows("pet.asleep"));

  game.Tap("bedroom.light");
  EXPECT_THAT(game.Events("sound"), Contains(StartsWith("Voice/awake")));
  EXPECT_FALSE(game.Shows("bedroom.night"));
  EXPECT_EQ(game.Int("Character_IsSleeping"), 0);
  EXPECT_EQ(game.Int("BarLevel"), 101 + 31);
  EXPECT_EQ(game.Int("sleeper"), 1);
}

TEST(Sleep, APetWokenForItsBathGoesToSleepAtTheNextBedtime) {
  Game game;
  game.Tap("room.bedroom").Tap("bedroom.lamp").Wait(4);
  game.Tap("room.bathroom").Tap("bathroom.bath").Wait(4);
  EXPECT_EQ(game.Int("Character_IsSleeping"), 0);
  EXPECT_EQ(StateOf(game), "ANIMATION.IDLE");
  // The second bedtime shows that waking for the bath left nothing behind that would stop the pet
  // from falling asleep again.
  game.Tap("bath.back").Tap("room.bedroom").Tap("bedroom.lamp").Wait(4);
  EXPECT_EQ(game.Int("Character_IsSleeping"), 1);
  EXPECT_EQ(StateOf(game), "ANIMATION.SLEEP");
}

TEST(Sleep, ThePotionIsOfferedAtHalfEnergyOnceARun) {
  Game game({{"Character_BarEnergy", 0.51f}});
  EXPECT_FALSE(game.Tap("room.bedroom").Wait(1).CanReach("potion.take"));
  // An hour takes 1/12 from 0.51, leaving about 0.43, below half. The bedroom is left and entered
  // again before the offer is looked for.
  game.Background(hour).Tap("room.living").Tap("room.bedroom").Wait(1).Tap("potion.take").Wait(1);
  EXPECT_NEAR(NeedsOf(game).energyNow, 1, aFewTicks);
  EXPECT_FALSE(game.Shows("potion"));
  // Nine hours bring energy down from 1 to 0.25, low enough for an offer, but this run has had its
  // one. Relaunch(0) begins a new run without passing time.
  EXPECT_FALSE(
      game.Background(9 * hour).Tap("room.living").Tap("room.bedroom").Wait(1).CanReach("potion.take"));
  EXPECT_TRUE(game.Relaunch(0).Tap("room.bedroom").Wait(1).CanReach("potion.take"));
}

TEST(Sleep, TheOfferFollowsTheEnergyWithoutLeavingTheBedroom) {
  // Awake, energy runs down past half; asleep, it fills up past half again.
  Game game({{"Character_BarEnergy", 0.5003f}});
  EXPECT_FALSE(game.Tap("room.bedroom").Wait(1).CanReach("potion.take"));
  EXPECT_TRUE(game.Wait(20).CanReach("potion.take"));
  EXPECT_FALSE(game.Tap("bedroom.light").Wait(10).CanReach("potion.take"));
  EXPECT_FALSE(game.Shows("potion"));
}

}  // namespace
}  // namespace zib
