/*
 * Drives clips, state machines, tweens and particles on a small figure and compares its pose with
 * values worked out by hand. The fixture supplies the JSON below as files and builds a body with
 * an arm and a face. Time moves only through Frame and Wait. Events and callbacks are noted in
 * order, and Noted returns them and starts afresh, so each check sees what happened since the last
 * one.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/core/FatalError.h"
#include "engine/render/Particles.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

// Positions in a track are added to the part's rest and scales multiply it. "Wave" also plays
// "Slide", so that one clip moves the arm both ways.
constexpr auto clips = R"({
  "Slide": { "length": 1, "tracks": { "arm.x": [[0, 0], [1, 100, "linear"]] }, "events": [[0.5, "half"]] },
  "Wave": { "length": 1, "with": ["Slide"], "tracks": {
    "arm.y": [[0, 0], [0.1, 90], [0.9, 100], [1, 0]], "arm.scale": 1.5, "face.show": [[0, "frown"], [0.5, ""]] } },
  "Low": { "length": 1, "loop": true, "tracks": { "arm.y": -5 } },
  "High": { "length": 1, "loop": true, "tracks": { "arm.y": 5 }, "events": [[0.25, "beat"]] },
  "Lean": { "tracks": { "arm.x": 1000 } } })";

// Both layers listen to GO, but only MAIN knows POKE, and only in IDLE. The tests of triggers rest
// on this difference.
constexpr auto machine = R"({ "clips": "Test", "fleeting": ["POKE"], "layers": [
  { "name": "MAIN", "start": "IDLE",
    "states": { "IDLE": { "by": "MOOD", "clips": ["Low", "High"], "follow": true, "fade": 0 },
                "SLIDE": { "clip": "Slide", "next": "IDLE" } },
    "transitions": [ { "on": "GO", "from": ["IDLE"], "to": "SLIDE", "fade": 0.5 },
                     { "on": "POKE", "from": ["IDLE"], "to": "SLIDE" } ] },
  { "name": "POSTURE", "start": "UPRIGHT", "states": { "UPRIGHT": {}, "LEAN": { "clip": "Lean" } },
    "transitions": [ { "on": "GO", "to": "LEAN", "fade": 0 } ] } ] })";

// The first emitter throws 5 particles at once. The second waits a second, then makes 10 a second
// for one second.
constexpr auto effect = R"([
  { "pictures": ["Atlas/Kit/coin"], "burst": 5, "life": 0.5, "size": 9, "speed": 100, "angle": 0 },
  { "pictures": ["Atlas/Kit/coin"], "delay": 1, "rate": 10, "duration": 1, "life": 2, "size": 9, "gravity": 9 } ])";

class Animation : public EngineTest {
 protected:
  Animation()
      : EngineTest({{"clips/Test.json", clips},
                    {"models/Test.json", machine},
                    {"data/particles/Test.json", effect}}) {}

  Animator& AddAnimator() {
    Animator& animator = body.Add<Animator>(StateMachine::Load(engine.resources, "models/Test"), body);
    animator.eventReached.Connect([this](std::string_view event) { Note(event); });
    return animator;
  }

  // The arm rests at x = 10 and not at 0, so a clip that set positions instead of adding to them
  // would show.
  Object& body = Root().AddChild();
  Object& arm = body.AddChild({.name = "arm", .at = {10, 0}});
  Object& face = body.AddChild({.name = "face"});
  Object& smile = face.AddChild({.name = "smile"});
  Object& frown = face.AddChild({.name = "frown", .hidden = true});
};

TEST_F(Animation, AClipMovesPartsFromTheirRestWithoutOvershootAndTheNextClipPutsThemBack) {
  arm.scale = Vec2{2};
  ClipPlayer& player = body.Add<ClipPlayer>("Test", "Wave");
  player.Play();
  // Playing sets the first pose at once, before any frame has passed.
  EXPECT_TRUE(frown.IsActive() && !smile.IsActive());
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_LE(arm.position.y, 100);
  }
  // 30 frames are 0.75 s, so x is the rest of 10 plus 75.
  EXPECT_NEAR(arm.position.x, 85, 0.01);
  EXPECT_GT(arm.position.y, 90);
  // The rest scale of 2 times the clip's 1.5.
  EXPECT_EQ(arm.scale, Vec2(3));
  EXPECT_FALSE(frown.IsActive() || smile.IsActive());

  player.Play("Low");
  // "Low" moves only y, so x, scale and face must return to their rest by themselves.
  EXPECT_EQ(arm.position, Vec2(10, -5));
  EXPECT_EQ(arm.scale, Vec2(2));
  EXPECT_TRUE(smile.IsActive());
}

TEST_F(Animation, APlayerTurnsBackFromWhereItIsAndOneCutShortEndsAsItWasMeantTo) {
  ClipPlayer& player = body.Add<ClipPlayer>("Test", "Slide");
  player.finished.Connect(Noting("finished"));
  player.Play();
  Wait(0.5f);
  player.Play({.speed = -2, .hideAtEnd = true});
  Wait(0.1f);
  // After 0.5 s the clip is half through. At speed -2, a tenth of a second takes it back to 0.3,
  // which is 10 + 30 = 40.
  EXPECT_NEAR(arm.position.x, 40, 0.01);
  Wait(1);
  // Only the play that reached its end reports, not the one it replaced.
  EXPECT_EQ(Noted(), "finished");
  EXPECT_FALSE(body.IsActive());

  player.Play({.showFirst = true});
  body.Hide();
  // Hiding the body cuts the clip short, yet the arm stands at its end, 10 + 100.
  EXPECT_EQ(arm.position.x, 110);
}

TEST_F(Animation, ABadClipNamesItsFieldAndTheReason) {
  const std::pair<std::string, std::string> rows[] = {
      {R"("arm.wobble": 1)", "arm.wobble: does not end in a known property"},
      {R"("arm.x": [[1, 0], [1, 1]])", "arm.x[1]: must come after the key before it"},
      {R"("arm.x": [[0, 0, "wild"]])", "arm.x[0][2]: is not a known ease"},
      {R"("leg.x": 1)", "leg.x: there is no part \"leg\""},
      {R"("arm.shape0": 1)", "arm.shape0: the part has no such blend shape"},
      {R"("face.show": "grin")", "face.show: the part has no child \"grin\""}};
  for (const auto& [track, reason] : rows) {
    // Some of these faults show only against the figure's own parts, so the clip is bound to the
    // body as well as read.
    const Data file = Data::Parse(R"({"Bad": {"tracks": {)" + track + "}}}", "clips.json");
    EXPECT_THAT([&] { Poser().Bind(*ClipSet(file.Members()).Find("Bad"), body); },
                testing::ThrowsMessage<FatalError>("clips.json: Bad.tracks." + reason));
  }
}

TEST_F(Animation, AStateFollowsAParameterThatWasSetWhileHiddenAndALoopRaisesItsEventEachTime) {
  Animator& animator = AddAnimator();
  Frame();
  EXPECT_EQ(arm.position.y, -5);
  body.Hide();
  animator.SetFloat("MOOD", 2);
  Wait(1);
  body.Show();
  Wait(3);
  EXPECT_EQ(arm.position.y, 5);
  // One beat for each of the three loops shown. The hidden second adds none.
  EXPECT_EQ(Noted(), "beat beat beat");
}

TEST_F(Animation, OneTriggerReachesEveryLayerAndTheirPosesFadeAndAddUp) {
  Animator& animator = AddAnimator();
  animator.SetTrigger("GO");
  Wait(0.25f);
  EXPECT_EQ(animator.CurrentState(1), "POSTURE.LEAN");
  // Halfway through the fade of 0.5 s, "Slide" has reached 25 and counts half, as does the -5 of
  // "Low". The lean has no fade and adds its full 1000.
  EXPECT_NEAR(arm.position.x, 10 + 1000 + 25 / 2.f, 0.01);
  EXPECT_NEAR(arm.position.y, -5 / 2.f, 0.01);
  Wait(1);
  EXPECT_EQ(Noted(), "half");
  EXPECT_EQ(animator.CurrentState(0), "MAIN.IDLE");
}

TEST_F(Animation, ATriggerWaitsForItsTurnUnlessItIsFleeting) {
  Animator& animator = AddAnimator();
  animator.SetTrigger("POKE");
  Wait(0.5f);
  // The slide is still running and POKE leads nowhere from there. Being fleeting it is dropped, so
  // the slide plays once and not twice.
  animator.SetTrigger("POKE");
  Wait(3);
  EXPECT_EQ(Noted(), "half");

  body.Hide();
  animator.SetTrigger("POKE");
  Wait(1);
  body.Show();
  Wait(3);
  EXPECT_EQ(Noted(), "");

  body.Hide();
  // GO is not fleeting: set while hidden, it is kept and starts the slide once the body shows
  // again.
  animator.SetTrigger("GO");
  Wait(1);
  body.Show();
  Wait(3);
  EXPECT_EQ(Noted(), "half");
}

TEST_F(Animation, ATweenWaitsItsDelayEndsExactlyAndReplacesOnlyItsOwnChannel) {
  MoveTo(body, {-50, 0}, {.duration = 1, .onComplete = Noting("replaced")});
  FadeTo(body, 0, {.duration = 0.25f, .onComplete = Noting("faded")});
  // Takes over the movement from the first tween, whose callback then never comes. The fade is
  // another channel and runs on.
  MoveTo(body, {0.3f, 80}, {.duration = 1, .ease = Ease::InQuad, .delay = 0.5f, .onComplete = [&] {
                              Note("moved");
                              // Starts a new movement from within the callback of the one just
                              // ending, which must not swallow it.
                              MoveTo(body, body.position,
                                     {.duration = 0.1f, .onComplete = Noting("chained")});
                            }});
  Wait(1);
  // After the delay half the second has passed, and 0.5 squared is a quarter of 80.
  EXPECT_NEAR(body.position.y, 20, 0.01);
  Wait(1);
  EXPECT_EQ(body.position, Vec2(0.3f, 80));
  EXPECT_EQ(Noted(), "faded moved chained");
}

TEST_F(Animation, ATweenRepeatsUntilItIsStoppedAndMayIgnoreTheTimeScale) {
  GetScene().timeScale = 0.5f;
  RotateTo(body, 100, {.duration = 1, .repeat = TweenDef::Repeat::Loop});
  RotateTo(arm, 100, {.duration = 2, .repeat = TweenDef::Repeat::PingPong, .ignoresTimeScale = true});
  Wait(2.5f);
  // Stops the body's tween but not that of the arm, which is its child.
  StopTweens(body);
  Wait(0.5f);
  // 2.5 s at half speed are 1.25 turns of the loop, so it stopped at 25.
  EXPECT_NEAR(body.rotation, 25, 0.01);
  // Unscaled, 3 s are one way of 2 s and half of the way back.
  EXPECT_NEAR(arm.rotation, 50, 0.01);
}

TEST_F(Animation, ParticlesAreBornByBurstAndRateFlyOnTheirOwnAndDie) {
  Particles& particles = arm.Add<Particles>("Test");
  particles.Play();
  Frame();
  // Playing again while it already plays must not add a second burst, hence 5 particles below and
  // not 10.
  particles.Play();
  arm.position.x = 300;
  Wait(0.225f);
  ASSERT_EQ(particles.InFlight().size(), 5);
  // Born at 10, a particle flies 100 a second for 0.25 s. Moving the arm to 300 does not carry it
  // along.
  EXPECT_NEAR(particles.InFlight()[0].position.x, 35, 0.01);
  Wait(2);
  ASSERT_EQ(particles.InFlight().size(), 10);
  EXPECT_LT(particles.InFlight()[0].position.y, 0);
  // All particles are out, so the effect no longer plays, though the ten live on for 2 s each.
  EXPECT_FALSE(particles.IsPlaying());
  Wait(2);
  EXPECT_TRUE(particles.InFlight().empty());
  // A fresh generator with the same seed gives the same number only if the particles drew none
  // from the engine's.
  EXPECT_EQ(engine.random.Int(0, 1 << 30), Random(0).Int(0, 1 << 30)) << "looks draw on the game's numbers";
}

}  // namespace
}  // namespace zib
