/*
 * Touches the pet and lets its needs change, then checks its animation state, its voice and the
 * stored values. The first tests tap and stroke zones of the body; the later ones relaunch with
 * chosen needs and watch the idle pose, the belly and the complaints. Sounds are read through
 * `Events`, which empties the log, so a reading just before an action separates its sounds from
 * earlier ones.
 */
#include "pet/AnimationManager.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

std::string StateOf(Game& game) { return game.Find<Animator>().CurrentState(PetRig::reactionLayer); }

// Dirty teeth make the pet complain with a voice of their own, which would mix with the sounds
// under test. Zeroing the three times prevents that.
Playtest::Keys WithCleanTeeth(Playtest::Keys keys) {
  for (const char* key : {"UpperTeethDirt_Time", "LowerTeethDirt_Time", "TeethLaserDirt_Time"})
    keys[key] = 0.f;
  return keys;
}

TEST(TouchingThePet, EveryZoneAnswersWithItsOwnMoveAndVoiceAtEveryStage) {
  const std::array<const char*, 3> zones[] = {{"pet.earLeft", "ANIMATION.EAR_LEFT", "Voice/ear"},
                                              {"pet.earRight", "ANIMATION.EAR_RIGHT", "Voice/ear"},
                                              {"pet.head", "ANIMATION.HEAD", "Voice/head"},
                                              {"pet.hip", "ANIMATION.HIP", "Voice/body"},
                                              {"pet.footLeft", "ANIMATION.FOOT_LEFT", "Voice/foot"},
                                              {"pet.footRight", "ANIMATION.FOOT_RIGHT", "Voice/foot"}};
  Game game;
  for (int stage = growth::firstStage; stage <= growth::adultForm; ++stage) {
    game.Relaunch(0, WithCleanTeeth({{"Character_Grow", stage}}));
    // The smaller side decides, so a control that is long but thin fails too.
    for (const auto& [name, box, takesDrags] : game.Wait(0.5).Controls())
      EXPECT_GE(std::min(box.Size().x, box.Size().y), Button::leastSize) << name << " at stage " << stage;
    for (const auto& [zone, state, voice] : zones) {
      // Gives the previous move time to end and drops its sounds, so that exactly one voice is
      // left to find after the tap.
      game.Wait(3).Events();
      game.Tap(zone);
      EXPECT_EQ(StateOf(game), state) << "stage " << stage;
      EXPECT_THAT(game.Events("sound"), ElementsAre(StartsWith(voice))) << "stage " << stage;
    }
  }
}

TEST(TouchingThePet, TheEleventhTapOnTheHeadKnocksItOutForFourSeconds) {
  Game game(WithCleanTeeth({}));
  // Ten taps on the head still get the normal answer, with nine voices between them. The next one
  // knocks the pet out.
  for (int tap = 1; tap <= 10; ++tap) game.Tap("pet.head");
  EXPECT_THAT(game.Events("sound"), testing::AllOf(SizeIs(9), Each(StartsWith("Voice/head"))));
  game.Tap("pet.head");
  EXPECT_EQ(StateOf(game), "ANIMATION.KO");
  // Neither tap may be answered while the pet is out, so the log holds the one ko voice.
  game.Tap("pet.head").Tap("pet.hip");
  EXPECT_THAT(game.Events("sound"), ElementsAre(StartsWith("Voice/ko")));
  // Half a second longer than the knock-out lasts, after which the head answers as before.
  game.Wait(4.5).Tap("pet.head");
  EXPECT_EQ(StateOf(game), "ANIMATION.HEAD");
}

TEST(TouchingThePet, StrokingGivesJoyEachSecondAndPointsUntilThePetIsNearlyContent) {
  Game game({{"Character_BarJoy", 0.65f}});
  const Needs& needs = game.GetApp().GetPetState().needs;
  // The finger strokes for 1.6 seconds, which raises joy by 0.2, from 0.65 to 0.85. The second
  // check after the release shows that joy stops rising with the stroking.
  game.Press("pet.head").Slide("pet.hip", 1).Slide("pet.head", 0.6);
  EXPECT_EQ(StateOf(game), "ANIMATION.CUDDLE");
  EXPECT_THAT(game.Events("sound"),
              Contains("Ui/purr").Times(testing::AllOf(testing::Ge(1), testing::Le(3))));
  EXPECT_NEAR(needs.joyNow, 0.85f, 0.005f);
  game.Release().Wait(2);
  EXPECT_NE(StateOf(game), "ANIMATION.CUDDLE");
  EXPECT_NEAR(needs.joyNow, 0.85f, 0.005f);

  // Here the finger is never lifted: going to the background has to end the cuddle by itself.
  game.Press("pet.hip").Slide("pet.head", 5).Background(1);
  EXPECT_NEAR(needs.joyNow, 1, 0.005f);
  EXPECT_EQ(game.Int("BarLevel"), 101 + 30);
  EXPECT_NE(StateOf(game), "ANIMATION.CUDDLE");
}

TEST(Mood, FollowsEnergyFirstAndThenJoyAndTheBellyFollowsFood) {
  // The first row has high joy but energy just under 0.35, and energy decides with idle 5. With
  // enough energy, joy picks the pose: 0.34 gives 3, 0.49 gives 2 and 0.51 gives 1. The belly
  // swells when food is above 1: 1.2 gives 60 and 1.5 gives 90.
  const struct {
    float energy, joy, food, idle, belly;
  } cases[] = {
      {0.34f, 0.9f, 1, 5, 0}, {0.36f, 0.34f, 1.2f, 3, 60}, {0.36f, 0.49f, 1.5f, 2, 90}, {1, 0.51f, 0, 1, 0}};
  Game game;
  for (const auto& [energy, joy, food, idle, belly] : cases) {
    game.Relaunch(0,
                  {{"Character_BarEnergy", energy}, {"Character_BarJoy", joy}, {"Character_BarFood", food}});
    EXPECT_EQ(game.Find<Animator>().GetFloat("IDLE"), idle);
    EXPECT_NEAR(game.Find<Animator>().GetObject().Find("body")->Get<Mesh>()->ShapeWeight(0), belly, 0.1f);
  }
}

TEST(Mood, ThePetShowsTheNeedThatItHasEveryTenSeconds) {
  Game game;
  // Starts a run with the given keys, drops its opening events and returns the sounds of the next
  // 400 seconds. One complaint every ten seconds makes 40.
  const auto complaints = [&](const Playtest::Keys& keys) {
    game.Relaunch(0, keys).Events();
    game.Wait(400);
    std::vector<std::string> sounds = game.Events("sound");
    // The diamond gift turns up by chance.
    std::erase(sounds, "Sound/gift");
    return sounds;
  };
  const auto needs = [](float energy, float food) {
    return WithCleanTeeth({{"Character_BarEnergy", energy}, {"Character_BarFood", food}});
  };
  // These keys leave the teeth dirty, so with enough food the teeth are the one complaint.
  EXPECT_THAT(complaints({{"Character_BarFood", 1.f}}),
              testing::AllOf(Contains("Voice/teeth"), Each("Voice/teeth")));
  EXPECT_THAT(complaints(needs(0.9f, 0.9f)), IsEmpty());
  EXPECT_THAT(complaints(needs(0.2f, 0.9f)), testing::AllOf(SizeIs(40), Each(StartsWith("Voice/sleep"))));
  EXPECT_THAT(complaints(needs(0.9f, 0.6f)), testing::AllOf(SizeIs(40), Each(StartsWith("Voice/hungry"))));
  // With two needs at once both must be heard, in whatever order.
  EXPECT_THAT(complaints(needs(0.2f, 0.2f)),
              testing::AllOf(Contains(StartsWith("Voice/sleep")), Contains(StartsWith("Voice/hungry"))));
}

TEST(Growth, AStoredStageOutOfRangeReadsAsTheFirst) {
  Game game;
  const Vec2 baby = game.Wait(1).Locate("pet.head");
  // The place of the head stands for the size of the pet. Stages that are too high also read as
  // the first and are not clamped to the last.
  for (const int stage : {-3, 0, 12, 1 << 30}) {
    EXPECT_EQ(game.Relaunch(0, {{"Character_Grow", stage}}).Wait(1).Locate("pet.head"), baby) << stage;
  }
}

}  // namespace
}  // namespace zib
