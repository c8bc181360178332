/*
 * Checks the order in which components are called during a scene's life, how timed calls, routines
 * and destruction behave, and how resources and the display keep up. A Probe runs whatever
 * function is stored under the name of a step, so a test can act or take a note in the middle of a
 * frame and then compare the whole sequence with Noted(). Time passes as the tests call Frame(),
 * Wait() or the engine's Update(); those that call Update(), Draw() and EndFrame() themselves do
 * so to look in between.
 */
#include <fmt/core.h>

#include <atomic>
#include <stdexcept>

#include "engine/animation/Tween.h"
#include "engine/core/FatalError.h"
#include "engine/render/Image.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace zib {
namespace {

// Does what the test has put down for each step.
class Probe : public Component {
 public:
  using Steps = std::map<std::string, std::function<void()>>;

  explicit Probe(Steps steps = {}) : steps(std::move(steps)) {}

  Steps steps;

 private:
  void Do(const std::string& step) {
    // Looked up at each call, so a test may add a step later. Without the check, the index would
    // insert an empty function, and calling that throws.
    if (steps.contains(step)) steps[step]();
  }

  void OnCreate() override { Do("create"); }
  void OnStart() override { Do("start"); }
  void OnPause(bool paused) override { Do(paused ? "pause" : "resume"); }
  void OnDestroy() override { Do("destroy"); }
  void OnEnable() override { Do("enable"); }
  void OnDisable() override { Do("disable"); }
  void OnFixedUpdate() override { Do("fixed"); }
  void OnUpdate() override { Do("update"); }
  void OnLateUpdate() override { Do("late"); }
  void OnDraw(const DrawContext&) override { Do("draw"); }
};

class SceneLayer : public EngineTest {
 protected:
  // Notes those steps as "<name>.<step>", or by the step alone without a name.
  Probe& Watch(Object& object, const std::string& name, std::initializer_list<const char*> steps) {
    Probe::Steps notes;
    for (const char* step : steps) notes[step] = Noting(name.empty() ? step : name + "." + step);
    return object.Add<Probe>(notes);
  }

  // Both parameters are copies because the routine goes on after the call that made it has
  // returned.
  template <typename Awaited>
  Routine NoteAfter(Awaited awaited, std::string word) {
    co_await std::move(awaited);
    Note(word);
  }

  Routine Count() {
    Note("1");
    co_await NoteAfter(Seconds{0.5f}, "2");
    // Once the awaited routine ends, this one goes on in the same frame, so "3" and "4" come
    // together.
    co_await NoteAfter(NextFrame{}, "3");
    Note("4");
  }

  // The handler runs in the input step of the next frame.
  void OnNextInput(std::function<void()> handler) {
    Root().AddChild().Add<TouchArea>(TouchAreaDef{}).clicked.Connect(std::move(handler));
    // Both halves of the tap are queued at once, so one frame is enough for a click.
    engine.touch.Queue(Touch::Phase::Down, {0, 0});
    engine.touch.Queue(Touch::Phase::Up, {0, 0});
  }
};

TEST_F(SceneLayer, EveryCreationStepRunsBeforeAnyStartStepEvenOnAClosedScreen) {
  engine.AddScene("Next", [&](Scene& scene) {
    Object& open = scene.Root().AddChild();
    Watch(scene.Root().AddChild({.hidden = true}), "closed", {"create", "enable", "start", "update"});
    Watch(open, "open", {"create", "start", "update"});
    Note("built");
  });
  // The first frame ends with the swap and the second gives the update. The closed object is
  // created and started as well, but gets neither an enable nor an update.
  engine.LoadScene("Next");
  Frame();
  Frame();
  EXPECT_EQ(Noted(), "built closed.create open.create closed.start open.start open.update");
}

TEST_F(SceneLayer, AnObjectMadeLaterStartsOnceItIsPlacedAndBeforeItsFirstTimedCall) {
  Probe& maker = Root().Add<Probe>();
  maker.steps["update"] = [&] {
    Object& made = Root().AddChild();
    Probe& probe =
        made.Add<Probe>(Probe::Steps{{"start", [&] { Note(made.position.x == 7 ? "placed" : "early"); }}});
    probe.After("Call", 0, Noting("call"));
    // Set after the component was added and its call asked for; the start step still sees it, as
    // it waits until this update is over.
    made.position.x = 7;
  };
  Frame();
  EXPECT_EQ(Noted(), "placed call");
}

TEST_F(SceneLayer, AFrameRunsItsStepsInOrder) {
  Probe& probe = Watch(Root(), "", {"fixed", "update", "late", "draw"});
  probe.Run(NoteAfter(EndOfFrame{}, "end"));
  probe.Run(NoteAfter(NextFrame{}, "routine"));
  probe.After("Call", 0, Noting("call"));
  OnNextInput(Noting("input"));
  // 0.05 seconds hold two fixed steps of 0.02, and the rest is kept for later.
  engine.Update(0.05f);
  engine.Draw();
  engine.EndFrame();
  EXPECT_EQ(Noted(), "input fixed fixed update call routine late draw end");
}

TEST_F(SceneLayer, ASceneIsSwappedAtTheEndOfTheFrameAndNoPauseComesBetween) {
  engine.AddScene("Next", [&](Scene& scene) { Watch(scene.Root(), "new", {"start", "pause"}); });
  const Handle<Probe> old = Watch(Root(), "old", {"late", "pause", "destroy"});
  const Handle<Object> lasting = engine.LastingScene().Root().AddChild();
  // Asked for in the middle of the frame, so the old scene still gets its late step before it is
  // destroyed.
  old->After("Leave", 0, [&] { engine.LoadScene("Next"); });
  engine.Update(frame);
  // By now the new scene is in place and started, so it alone hears of the pause.
  engine.Pause(true);
  EXPECT_EQ(Noted(), "old.late old.destroy new.start new.pause");
  // A handle reads as false once what it refers to is destroyed. The lasting scene is not part of
  // the swap.
  EXPECT_FALSE(old);
  EXPECT_TRUE(lasting);
}

// So that what a new scene or screen first needs to be drawn is ready before its frames are timed.
TEST_F(SceneLayer, ANewSceneIsDrawnAheadOnlyWhereFramesAreDrawnAndTheTimeThatTakesIsNotHandedOn) {
  engine.targetFrameRate = 40;
  engine.AddScene("Next", [&](Scene& scene) { Watch(scene.Root(), "new", {"draw"}); });
  for (const bool isDrawn : {false, true}) {
    // Drawing once is what tells the engine that frames are drawn here.
    if (isDrawn) engine.Draw();
    // Drops what the Draw() above noted, since in the second round the current scene already has a
    // watched probe.
    Noted();
    engine.LoadScene("Next");
    Frame();
    EXPECT_EQ(Noted(), isDrawn ? "new.draw" : "") << isDrawn;
    const double now = GetScene().Now();
    Frame(0.09f);
    // After drawing ahead, the next frame counts as one at the target rate, 1/40 of a second,
    // however long it took. Otherwise the full 0.09 passes.
    EXPECT_NEAR(GetScene().Now() - now, isDrawn ? 0.025 : 0.09, 1e-6) << isDrawn;
  }
  // Asks for the same extra drawing without a change of scene.
  engine.DrawAhead();
  Frame();
  EXPECT_EQ(Noted(), "new.draw");
}

TEST_F(SceneLayer, AHandlerMayDestroyItsOwnObjectAndAllThatItOwnedEnds) {
  Object& object = Root().AddChild({.name = "doomed"});
  const Handle<Probe> probe = Watch(object.AddChild(), "", {"disable", "destroy", "late"});
  Signal<> signal;
  signal.Connect(*probe, Noting("signal"));
  probe->After("Call", 0, Noting("call"));
  probe->Run(NoteAfter(NextFrame{}, "routine"));
  FadeTo(object, 0, {.duration = 0.1f, .onComplete = Noting("tween")});
  probe->steps["update"] = [&] {
    object.Destroy();
    // A second call does nothing, so "destroy" is noted once.
    object.Destroy();
    EXPECT_FALSE(probe);
    EXPECT_EQ(Root().Find("doomed"), nullptr);
    // The object is gone from the tree and its handles are empty, but its memory must last until
    // the running handler returns.
    Note(object.name);
  };
  Wait(0.5f);
  signal.Raise();
  // None of the signal, the timed call, the routine, the tween and the late step is heard after
  // the destruction.
  EXPECT_EQ(Noted(), "disable destroy doomed");
}

TEST_F(SceneLayer, WhatIsPutOnADestroyedObjectGoesWithIt) {
  Object& object = Root().AddChild();
  const Handle<Object> moved = Root().AddChild();
  object.Destroy();
  // Added too late to live: neither its create nor its start step runs.
  const Handle<Probe> added = Watch(object.AddChild(), "", {"create", "start"});
  moved->SetParent(object);
  // A destroyed object cannot be brought back by giving it a living parent.
  object.SetParent(Root());
  EXPECT_FALSE(added);
  EXPECT_FALSE(moved);
  Wait(0.1f);
  EXPECT_EQ(Noted(), "");
  EXPECT_THAT(Root().Children(), testing::IsEmpty());
}

TEST_F(SceneLayer, AScreenThatIsBeingShownCanRunARoutineOnItsChild) {
  Object& panel = Root().AddChild({.hidden = true});
  Probe& child = panel.AddChild().Add<Probe>();
  // Runs while the panel is still being shown. A routine given to a hidden object is dropped, so
  // the child has to count as shown by now.
  panel.Add<Probe>().steps["enable"] = [&] { child.Run(NoteAfter(NextFrame{}, "ran")); };
  panel.Show();
  Frame();
  EXPECT_EQ(Noted(), "ran");
}

TEST_F(SceneLayer, TimedCallsKeepTheirOrderRunWhileHiddenAndAreCancelledByName) {
  Probe& probe = Root().AddChild({.hidden = true}).Add<Probe>();
  Probe& other = Root().Add<Probe>();
  probe.After("Late", 1, Noting("late"));
  probe.After("Shared", 0.5f, Noting("cancelled"));
  other.After("Shared", 0.5f, Noting("other"));
  probe.After("First", 0, [&] {
    Note("first");
    // Has no delay either, but waits for the next frame, so a call that keeps asking for itself
    // cannot hold up the frame.
    probe.After("Third", 0, Noting("third"));
  });
  probe.After("Second", 0, Noting("second"));
  // Cancels by name within this component; the call of the same name on the other one still comes.
  probe.Cancel("Shared");
  EXPECT_EQ(Noted(), "");
  EXPECT_FALSE(probe.IsPending("Shared"));
  Frame();
  EXPECT_EQ(Noted(), "first second");
  // Together with the frame before, this makes 0.975 seconds, so "Late" is still one frame away.
  Wait(0.95f);
  EXPECT_EQ(Noted(), "third other");
  EXPECT_TRUE(probe.IsPending("Late"));
  Frame();
  EXPECT_EQ(Noted(), "late");
  EXPECT_FALSE(probe.IsPending("Late"));
}

TEST_F(SceneLayer, ARepeatingCallReplacesItsNamesakeKeepsItsBeatAndNeverCatchesUp) {
  Probe& probe = Root().Add<Probe>();
  int count = 0;
  probe.Every("Tick", 0, 0.01f, Noting("replaced"));
  // Frames are 0.025 long, so each call comes a little after it is due. Counted from when it ran,
  // the next would follow after 0.075 and make 80 in 6 seconds; counted from when it was due,
  // there are 100.
  probe.Every("Tick", 0.06f, 0.06f, [&] { ++count; });
  Wait(6);
  EXPECT_EQ(count, 100);
  probe.Every("Tick", 0, 0.01f, Noting("tick"));
  // One frame brings one tick however many were due, and the time it adds is held to the longest
  // frame.
  Frame(3600);
  EXPECT_EQ(Noted(), "tick");
  EXPECT_NEAR(GetScene().Now(), 6 + Engine::longestFrame, 1e-4);
}

TEST_F(SceneLayer, AWaitThatATouchBeginsCountsFromThatFrame) {
  Probe& probe = Root().Add<Probe>();
  OnNextInput([&] {
    // Input comes before the timed calls and routines of a frame, so both could run at once if the
    // frame they begin in counted.
    probe.Run(NoteAfter(NextFrame{}, "routine"));
    probe.After("Call", frame, Noting("call"));
  });
  Frame();
  EXPECT_EQ(Noted(), "");
  Frame();
  EXPECT_EQ(Noted(), "call routine");
}

TEST_F(SceneLayer, ARoutineRunsAtOnceAwaitsOthersAndEndsWhenItsObjectIsHidden) {
  Object& panel = Root().AddChild();
  Probe& probe = panel.AddChild().Add<Probe>();
  // Runs up to its first wait before Run() returns, so "1" is there without a frame.
  probe.Run(Count());
  EXPECT_EQ(Noted(), "1");
  Wait(0.5f);
  EXPECT_EQ(Noted(), "2");
  Frame();
  EXPECT_EQ(Noted(), "3 4");

  probe.Run(Count());
  panel.Hide();
  // Does nothing while the panel is hidden, and showing the panel does not take up the routine
  // that hiding ended. The one "1" below is from the call before Hide().
  probe.Run(Count());
  panel.Show();
  Wait(1);
  EXPECT_EQ(Noted(), "1");
}

TEST_F(SceneLayer, AtTimeScaleZeroOnlyFramesAndRealTimePass) {
  Probe& probe = Watch(Root(), "", {"fixed"});
  GetScene().timeScale = 0;
  probe.After("Call", 0.1f, Noting("call"));
  probe.Run(NoteAfter(Seconds{0.1f}, "scaled"));
  probe.Run(NoteAfter(RealSeconds{0.1f}, "real"));
  probe.Run(NoteAfter(NextFrame{}, "next"));
  Wait(1);
  // The fixed steps, the timed call and the scaled wait all hang on the scene's time, which stands
  // still.
  EXPECT_EQ(Noted(), "next real");
}

TEST_F(SceneLayer, ThereAreFiftyFixedStepsASecondAtAnyFrameRate) {
  int steps = 0;
  Root().Add<Probe>().steps["fixed"] = [&] { ++steps; };
  for (const int rate : {10, 40, 60, 144}) {
    for (int i = 0; i < 10 * rate; ++i) Frame(1.f / static_cast<float>(rate));
    // 10 seconds at 50 steps each. A part of a step may be carried over from one rate to the next,
    // hence the tolerance of 1.
    EXPECT_NEAR(std::exchange(steps, 0), 500, 1) << rate;
  }
}

TEST_F(SceneLayer, TheOverlayHoldsTheGamesTimeAndIsStartedBeforeItIsDrawn) {
  Probe& game = Root().Add<Probe>();
  game.After("Cover", 0, [&] { Watch(engine.Overlay().Root().AddChild(), "cover", {"start"}); });
  game.After("Call", 0.5f, Noting("call"));
  engine.Update(frame);
  // Started within the same update that added it, so it is ready when the drawing comes.
  EXPECT_EQ(Noted(), "cover.start");
  Wait(2);
  // The call was due after 0.5 seconds, but the game's time stands still while the overlay has
  // something on it.
  EXPECT_EQ(Noted(), "");
  engine.Overlay().Root().DestroyChildren();
  Wait(0.5f);
  EXPECT_EQ(Noted(), "call");
}

TEST_F(SceneLayer, AResourceIsSharedAndGoesOnlyWhenUnreferencedAndAskedTo) {
  Resources& resources = engine.resources;
  const auto bytesAfterUnloading = [&] {
    resources.UnloadUnused();
    Frame();
    return resources.TextureBytes();
  };
  Object& shown = Root().AddChild().Add<Image>("Atlas/Kit/coin").GetObject();
  const std::size_t oneAtlas = bytesAfterUnloading();
  EXPECT_GT(oneAtlas, 0);
  // Two pictures of one atlas share its texture.
  EXPECT_EQ(resources.LoadPicture("Atlas/Kit/coin")->texture,
            resources.LoadPicture("Atlas/Kit/gear")->texture);
  shown.Hide();
  Frame();
  // Hiding the image gives up its hold on the picture, but the bytes stay until unloading is asked
  // for.
  EXPECT_EQ(resources.TextureBytes(), oneAtlas);
  EXPECT_EQ(bytesAfterUnloading(), 0);
  shown.Show();
  EXPECT_EQ(bytesAfterUnloading(), oneAtlas);
}

// Its sizes are read on other threads, which must not lose the fault.
TEST_F(SceneLayer, ADamagedPictureFileNamesItself) {
  const TempDir folder;
  create_directory(folder.Path() / "pictures");
  Overwrite(folder.Path() / "pictures/Bad.json",
            R"({"size": [8, 8], "mipmaps": true, "levels": 3, "pictures": {
      "dot": {"pixels": [0, 0, 8, 8], "bounds": [0, 0, 8, 8], "frame": [0, 0, 8, 8]}}})");
  for (const int level : {0, 1, 2})
    Overwrite(folder.Path() / fmt::format("pictures/Bad.{}.qoi", level), "bad");
  // Declared after the folder, so it is destroyed first and its files are there as long as it
  // lives.
  Resources resources{folder.Path(), &engine.workers};
  // The files are read while the loading goes on; what is wrong with them is told before the next drawing.
  EXPECT_THAT(
      [&] {
        resources.LoadPicture("Bad/dot");
        resources.Settle();
      },
      testing::ThrowsMessage<FatalError>(testing::HasSubstr("Bad.0.qoi: is damaged")));
}

TEST_F(SceneLayer, WhatIsReadAheadIsTakenUpByTheNextShareAndItsFailureIsToldThere) {
  const TempDir folder;
  Resources resources{folder.Path(), &engine.workers};
  std::atomic<int> made = 0;
  const auto seven = [&] {
    ++made;
    return std::make_shared<int>(7);
  };
  // Stands in the place of a maker that must not be called: it throws if what was read ahead is
  // not taken up.
  const auto never = []() -> std::shared_ptr<int> { throw std::logic_error("made again"); };
  resources.ShareSoon<int>("ahead", seven);
  EXPECT_EQ(*resources.Share<int>("ahead", never), 7);
  // What was made is still held, so asking again does not make it a second time.
  resources.ShareSoon<int>("ahead", seven);
  EXPECT_EQ(*resources.Share<int>("ahead", never), 7);
  EXPECT_EQ(made, 1);

  // The error is thrown while reading ahead and kept until somebody shares the name.
  resources.ShareSoon<int>("bad", []() -> std::shared_ptr<int> { throw FatalError("bad: cannot be read"); });
  EXPECT_THAT([&] { resources.Share<int>("bad", never); },
              testing::ThrowsMessage<FatalError>("bad: cannot be read"));
}

TEST_F(SceneLayer, AMissingResourceIsLoggedOnceCountedAndReadsAsNone) {
  CapturedLog log;
  EXPECT_FALSE(engine.resources.LoadPicture("Atlas/Kit/none"));
  // Asks for the same name as the line above, so the log and the list below hold it once.
  EXPECT_FALSE(GetScene().Instantiate("Atlas/Kit/none", Root()));
  EXPECT_FALSE(engine.audio.IsPlaying(engine.audio.Play("Ui/none")));
  EXPECT_EQ(log.Text(), "zib: missing: Atlas/Kit/none\nzib: missing: Ui/none\n");
  EXPECT_THAT(engine.resources.Missing(), testing::ElementsAre("Atlas/Kit/none", "Ui/none"));
}

TEST_F(SceneLayer, TheUiIsAlwaysAsWideAndItsAnchorsFollowTheEdges) {
  struct Row {
    glm::ivec2 pixels;
    float height;
    Vec2 topLeft;
  };
  const Object& top = Root().AddChild({.at = {-360, 640}, .anchor = Anchor::Top});
  const Object& bottom = Root().AddChild({.at = {0, -640}, .anchor = Anchor::Bottom});
  // The view is 720 wide and as high as the window allows, between 1280 and 1800. At 360 by 840
  // that is 1680. At 1000 by 640 the height stays 1280 at half a pixel a unit, so 360 pixels are
  // used and 320 are left at each side. At 360 by 1000 it would be 2000; 1800 take 900 pixels and
  // leave 50 above and below.
  for (const Row& row : {Row{{540, 960}, 1280, {0, 0}},
                         {{360, 840}, 1680, {0, 0}},
                         {{1000, 640}, 1280, {320, 0}},
                         {{360, 1000}, 1800, {0, 50}}}) {
    engine.Resize(row.pixels);
    EXPECT_EQ(engine.display.View().Size(), Vec2(720, row.height)) << row.height;
    EXPECT_EQ(engine.display.ToPixel(top.WorldPosition()), row.topLeft) << row.height;
    EXPECT_EQ(bottom.WorldPosition().y, -row.height / 2);
  }
}

}  // namespace
}  // namespace zib
