/*
 * Runs the pet's animations in a small offscreen window and checks where each trigger leads. A
 * test builds a pet with NewPet, plays a script of triggers and waits, and then reads the state of
 * the reaction layer or the pose of single parts. Time passes only in Wait, frame by frame, so
 * triggers with no number between them arrive in the same frame. That is how the tests bring about
 * clashes between reactions.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/Engine.h"
#include "pet/PetRig.h"
#include "platform/Window.h"

namespace zib {
namespace {

constexpr float frame = 1.f / 60;

class Puppet : public testing::Test {
 protected:
  // Runs after each test while the engine still exists, so a resource that could not be found
  // fails the test that asked for it.
  ~Puppet() override { EXPECT_THAT(engine.resources.Missing(), testing::IsEmpty()); }

  void NewPet(float stage = 5) {
    // Clears away the pet before, so parts taken from an earlier rig must not be used after this
    // call.
    engine.CurrentScene().Root().DestroyChildren();
    rig = BuildPetRig(engine.CurrentScene().Root());
    rig.clip->SetFloat("GROW", stage);
    // One frame, so that the stage is applied before the test looks at the pet.
    Wait(frame);
  }

  void Wait(float seconds) {
    // Rounded to whole frames: 0.9 seconds are 54 frames and 0.02 seconds are one. Less than half
    // a frame runs nothing.
    for (int i = RoundToInt(seconds / frame); i > 0; --i) {
      engine.Update(frame);
      engine.EndFrame();
    }
  }

  // A number waits that many seconds, "hide" and "show" switch the pet, and any other word is a trigger.
  void Play(const std::string& script) {
    std::istringstream words(script);
    for (std::string word; words >> word;) {
      if (std::isdigit(word[0])) {
        Wait(std::stof(word));
      } else if (word == "hide" || word == "show") {
        rig.character->SetActive(word == "show");
      } else {
        rig.clip->SetTrigger(word);
      }
    }
  }

  std::string State() const {
    // Cuts the layer's name off the front, so that the tables can give the bare state.
    return rig.clip->CurrentState(PetRig::reactionLayer).substr(std::string_view("ANIMATION.").size());
  }
  float Size() const { return rig.Part("size")->scale.y; }

  // Members are built in this order and destroyed in reverse, so the window is there before the
  // engine and outlasts it.
  Window window{{.size = glm::ivec2{90, 160}, .offscreen = true}};
  Engine engine{{.assets = Window::AssetFolder(), .pixels = {90, 160}}};
  PetRig rig;
};

TEST_F(Puppet, EveryReactionReachesItsStateAndComesBackToRestAndItsVariantsDiffer) {
  struct Row {
    std::string trigger, state, parameter;
    int variants = 1;
    std::string exit;
  };
  // A row with an exit is a state that is left by that trigger; the others return to rest with
  // time alone.
  const Row rows[] = {{"SLEEP_ANY_STATE", "TIRED", "SLEEP", 4},
                      {"HUNGRY_ANY_STATE", "HUNGRY", "HUNGRY", 4},
                      {"AWAKE_ANY_STATE", "AWAKE", "AWAKE", 2},
                      {"EAT_ANY_STATE", "EAT", "EAT", 3},
                      {"FOOD_FULL_ANY_STATE", "FOOD_FULL", "FOOD_FULL", 3},
                      {"SHOWER_EXIT_ANY_STATE", "BATH_FINISH", "SHOWER_EXIT", 3},
                      {"DRESSING_ANY_STATE", "DRESSING", "DRESSING", 3},
                      {"ROOM_ANY_STATE ROOM_EXIT", "ROOM", "ROOM", 3},
                      {"HEAD_ANY_STATE", "HEAD", "HEAD", 3},
                      {"KO_ANY_STATE", "KO", "KO", 3},
                      {"BODY_ANY_STATE", "HIP", "BODY", 3},
                      {"FOOT_LEFT_ANY_STATE", "FOOT_LEFT", "FOOT_LEFT", 2},
                      {"FOOT_RIGHT_ANY_STATE", "FOOT_RIGHT", "FOOT_RIGHT", 2},
                      {"SHOWER_ANY_STATE", "SHOWER", "SHOWER", 3, "SHOWER_EXIT_ANY_STATE"},
                      {"CUDDLE_ANY_STATE", "CUDDLE", "CUDDLE", 2, "CUDDLE_EXIT_ANY_STATE"},
                      {"SELFIE_ANY_STATE", "SELFIE", "SELFIE", 7, "SELFIE_EXIT_ANY_STATE"},
                      {"FOOD_EXCITING", "FOOD_EXCITING", "", 1, "FOOD_FINISH"},
                      {"BATH_SPONGE", "BATH_SPONGE", "", 1, "BATH_SPONGE_EXIT"},
                      {"TEETH_BRUSH", "TEETH_IDLE", "", 1, "TEETH_CLEAN"},
                      {"SLEEP_IDLE", "LIE_DOWN", "", 1, "AWAKE_ANY_STATE"},
                      {"TEETH", "TEETH"},
                      {"POTION", "POTION"},
                      {"GIFT", "GIFT"},
                      {"EAR_LEFT", "EAR_LEFT"},
                      {"EAR_RIGHT", "EAR_RIGHT"}};
  for (const Row& row : rows) {
    std::vector<Vec2> mouths;
    for (int variant = 1; variant <= row.variants; ++variant) {
      SCOPED_TRACE(row.trigger + " " + std::to_string(variant));
      NewPet();
      // The variant is set before the trigger, so that it is in place when the reaction starts.
      rig.clip->SetFloat(row.parameter, static_cast<float>(variant));
      Play(row.trigger + " 0.9");
      EXPECT_EQ(State(), row.state);
      const Vec2 mouth = rig.Part("mouth")->WorldPosition();
      // The mouth is compared at the same moment of each variant. A variant that plays the same
      // movement as an earlier one would put it in the same place.
      EXPECT_THAT(mouths, testing::Not(testing::Contains(mouth)));
      mouths.push_back(mouth);
      Play(row.exit + " 3.5");
      EXPECT_EQ(State(), "IDLE");
    }
  }
}

TEST_F(Puppet, NoOrderOfTriggersStrandsThePetOrSpoilsALaterReaction) {
  // Several rows send an exit when there is nothing to leave, such as FOOD_FINISH during EAT. It
  // must not linger and end the FOOD_EXCITING that follows. Others interrupt a sleep or the
  // brushing of teeth, and the CHECK trigger has to lead back to it. The last two show that a tap
  // on the head does not cut the ceremony short: it still runs at 7.9 seconds and is over at 8.2.
  const std::pair<std::string, std::string> rows[] = {
      {"FOOD_EXCITING 0.5 EAT_ANY_STATE 1 FOOD_FINISH 0.5", "EAT"},
      {"EAT_ANY_STATE 1 FOOD_FINISH 2 FOOD_EXCITING 3", "FOOD_EXCITING"},
      {"EAT_ANY_STATE 0.5 FOOD_EXCITING 0.2 FOOD_FINISH 3", "IDLE"},
      {"FOOD_EXCITING POTION AWAKE_CHECK 1 FOOD_FINISH 3", "IDLE"},
      {"BATH_SPONGE_EXIT 1 BATH_SPONGE 3", "BATH_SPONGE"},
      {"BATH_SPONGE BATH_SPONGE_EXIT 1", "IDLE"},
      {"BODY_ANY_STATE 0.2 CUDDLE_ANY_STATE CUDDLE_EXIT_ANY_STATE 3", "IDLE"},
      {"SHOWER_ANY_STATE 1 SHOWER_ANY_STATE SHOWER_EXIT_ANY_STATE 3", "IDLE"},
      {"SELFIE_EXIT_ANY_STATE 1 SELFIE_ANY_STATE 5", "SELFIE"},
      {"SLEEP_ENTRY 0.02", "SLEEP"},
      {"AWAKE_CHECK 1 SLEEP_IDLE 3 HEAD_ANY_STATE SLEEP_CHECK 0.5", "HEAD"},
      {"AWAKE_CHECK 1 SLEEP_IDLE 3 HEAD_ANY_STATE SLEEP_CHECK 4", "SLEEP"},
      {"SLEEP_ENTRY 1 CUDDLE_ANY_STATE 1 CUDDLE_EXIT_ANY_STATE SLEEP_CHECK 3", "SLEEP"},
      {"SLEEP_ENTRY 1 EAT_ANY_STATE SLEEP_CHECK 4", "SLEEP"},
      {"SLEEP_ENTRY GIFT GROW_ANY_STATE SLEEP_CHECK 10.5", "SLEEP"},
      {"SLEEP_ENTRY 1 SLEEP_CHECK 1 AWAKE_ANY_STATE 3 EAT_ANY_STATE 3", "IDLE"},
      {"SLEEP_ENTRY 1 hide POTION SLEEP_CHECK 1 show 0.5", "SLEEP"},
      {"hide SLEEP_ENTRY 1 AWAKE_ANY_STATE 1 show 3", "IDLE"},
      {"TEETH_BRUSH 1 TEETH_LEFT_UP 0.3", "TEETH_IDLE"},
      {"TEETH_BRUSH 1 FOOD_FULL_ANY_STATE TEETH_CHECK 3", "TEETH_IDLE"},
      {"TEETH_BRUSH 1 FOOD_FULL_ANY_STATE TEETH_CHECK 0.5 TEETH_FINISH 3", "IDLE"},
      {"TEETH_BRUSH 1 TEETH_CLEAN 0.5 TEETH_CHECK 3", "IDLE"},
      {"TEETH_BRUSH 1 TEETH_CLEAN TEETH_FINISH 0.7", "IDLE"},
      {"TEETH_FINISH 1 TEETH_BRUSH 5", "TEETH_IDLE"},
      {"GIFT GROW_ANY_STATE 1 HEAD_ANY_STATE 6.9", "GROW"},
      {"GIFT GROW_ANY_STATE 1 HEAD_ANY_STATE 7.2", "IDLE"}};
  for (const auto& [script, state] : rows) {
    NewPet();
    Play(script);
    EXPECT_EQ(State(), state) << script;
  }
}

TEST_F(Puppet, ANewLookAppliesAtOnceButWaitsForTheFlashOfACeremony) {
  NewPet(0);
  const float first = Size();
  rig.clip->SetFloat("GROW", 2);
  Wait(frame);
  const float second = Size();
  EXPECT_GT(second, first);

  // No frame may run between this and the trigger, or the new look would be applied at once, as
  // above.
  rig.clip->SetFloat("GROW", 1);
  Play("GROW_ANY_STATE 4.45");
  // Sizes are compared exactly. The old one holds up to 4.45 seconds, and a quarter of a second
  // later the pet has that of stage 1, which equals that of stage 0.
  EXPECT_EQ(Size(), second);
  Wait(0.25f);
  EXPECT_EQ(Size(), first);
}

TEST_F(Puppet, TheEggHatchesInTheFirstCeremony) {
  NewPet(1);
  // The egg is still there 4.4 seconds into the ceremony. One second later the flash is over and
  // the head has taken its place.
  Play("INTRO 20 NO_GIFT GROW_ANY_STATE 4.4");
  EXPECT_TRUE(rig.Part("egg")->IsActiveInHierarchy());
  EXPECT_FALSE(rig.Part("head")->IsActiveInHierarchy());
  Wait(1);
  EXPECT_FALSE(rig.Part("egg")->IsActiveInHierarchy());
  EXPECT_TRUE(rig.Part("head")->IsActiveInHierarchy());
}

TEST_F(Puppet, DressingEndsWithItsEventEvenWhenCutShort) {
  NewPet();
  std::vector<std::string> events;
  // Connected before the script starts, so that an event sent too early would be noticed. The name
  // is copied into a string, since a view need not stay valid after the call.
  rig.clip->eventReached.Connect(*rig.character, [&](std::string_view name) { events.emplace_back(name); });
  Play("DRESSING_ANY_STATE 0.5 EAT_ANY_STATE 1");
  EXPECT_THAT(events, testing::IsEmpty());
  Wait(3);
  // Exactly one event, although EAT broke off the dressing after half a second. It comes between
  // 1.5 and 4.5 seconds after the start.
  EXPECT_THAT(events, testing::ElementsAre("DressingExit"));
}

TEST_F(Puppet, TheEarsTrailBehindAMoveAndSettle) {
  NewPet();
  Play("SLEEP_ENTRY 2");
  // The whole pet jumps within one frame. The ear must lag behind by more than 5 degrees at first
  // and be back within 1 after a second and a half.
  rig.character->position.x += 40;
  Wait(frame);
  EXPECT_GT(rig.Part("earSwingLeft")->rotation, 5);
  Wait(1.5f);
  EXPECT_NEAR(rig.Part("earSwingLeft")->rotation, 0, 1);
}

}  // namespace
}  // namespace zib
