/*
 * Plays a finger on the screen and checks which touch areas, draggable items and scroll lists
 * answer, and in which order. Each queued touch is followed by a frame, so the engine has handled
 * it before the next one. Watched areas note their signals under a name, and a test compares the
 * notes as one line of text.
 */
#include "engine/ui/Draggable.h"
#include "engine/ui/Kit.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

class Touching : public EngineTest {
 protected:
  // Returns the same area, so that a test can watch it and connect more handlers in one
  // expression.
  TouchArea& Watch(TouchArea& area, const std::string& name) {
    area.pressed.Connect([this, name](bool isDown) { Note(name + (isDown ? ".down" : ".up")); });
    area.clicked.Connect(Noting(name + ".click"));
    area.dropped.Connect(Noting(name + ".drop"));
    return area;
  }
  TouchArea& AddArea(Object& parent, const std::string& name, Vec2 at, const TouchAreaDef& def = {}) {
    return Watch(parent.AddChild({.at = at}).Add<TouchArea>(def), name);
  }

  void Finger(Touch::Phase phase, Vec2 at) {
    engine.touch.Queue(phase, at);
    Frame();
  }
  void Press(Vec2 at) { Finger(Touch::Phase::Down, at); }
  void Release() { Finger(Touch::Phase::Up, engine.touch.Position()); }
  void Slide(Vec2 to, int frames = 10) {
    // Each frame covers an equal share of what is left: a tenth, then a ninth, up to the whole
    // rest. So the steps are even and the last one lands exactly on the target.
    for (; frames > 0; --frames) Finger(Touch::Phase::Move, Mix(engine.touch.Position(), to, 1.f / frames));
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    Slide(to, frames);
    Release();
  }
  std::string Tap(Vec2 at) {
    // With no frames to slide, this is a press and a release on the spot.
    Drag(at, at, 0);
    return Noted();
  }

  // Ten items, 200 apart, of which the first is in the middle.
  ScrollList& AddList(bool centers) {
    ScrollList& list = AddScrollList(
        Root(), {}, {.size = {600, 200}, .isVertical = false, .centers = centers, .margin = 100});
    for (int i = 0; i < 10; ++i) AddArea(list.Content(), std::to_string(i), {200 * i, 0});
    return list;
  }
};

TEST_F(Touching, TheTopmostAreaTakesATouchAndAPanelBlocksWhatItCovers) {
  AddArea(Root(), "under", {0, 0}, {.size = Vec2{200}});
  TouchArea& over = AddArea(Root(), "over", {0, 0}, {.size = Vec2{200}, .isRound = true});
  EXPECT_EQ(Tap({0, 90}), "over.down over.up over.click");
  // The corner point is about 127 from the middle, outside the round area's radius of 100 but
  // inside the square one below.
  EXPECT_EQ(Tap({90, 90}), "under.down under.up under.click");
  over.GetObject().scale = Vec2{0};
  EXPECT_EQ(Tap({0, 0}), "under.down under.up under.click");
  Object& panel = AddPanel(Root(), {0, 0}, Vec2{100});
  EXPECT_EQ(Tap({0, 0}), "");
  panel.Hide();
  EXPECT_EQ(Tap({0, 0}), "under.down under.up under.click");
}

TEST_F(Touching, WhatLiesBehindTheBackdropOfAWideWindowCannotBeTouched) {
  engine.Resize({1280, 720});
  AddArea(Root(), "edge", {360, 0});
  EXPECT_EQ(Tap({380, 0}), "");
  // The area reaches equally far to both sides of 360, so only the backdrop tells the two taps
  // apart.
  EXPECT_EQ(Tap({340, 0}), "edge.down edge.up edge.click");
}

TEST_F(Touching, AReleaseAlwaysReachesThePressedObjectButClicksOnlyOnIt) {
  Object& object = AddArea(Root(), "it", {0, 0}).GetObject();
  // The pause comes last because nothing in the loop lifts it again.
  const std::function<void()> interruptions[] = {[&] {
                                                   Slide({200, 0});
                                                 },
                                                 [&] { object.Hide(); }, [&] { engine.Pause(true); }};
  for (const auto& interrupt : interruptions) {
    object.Show();
    Press({0, 0});
    interrupt();
    Release();
    EXPECT_EQ(Noted(), "it.down it.up");
  }
}

TEST_F(Touching, TheDropTargetIsPickedBeforeTheReleaseAndAnItemThatNothingTakesGoesBack) {
  TouchArea& target = AddArea(Root(), "target", {200, 300});
  Object& shelf = Root().AddChild({.at = {0, -100}});
  shelf.scale = Vec2{2};
  Object& item = shelf.AddChild({.at = {10, 0}});
  // The target goes inactive as soon as the item is released, and yet it must get the drop.
  Watch(item.Add<Draggable>(Vec2{50}), "item").pressed.Connect([&](bool isDown) {
    target.GetObject().SetActive(isDown);
  });

  // The shelf's scale of 2 puts the item at 2 * 10 = 20 in the world, so this grabs it in the
  // middle.
  Press({20, -100});
  Slide({200, 300});
  EXPECT_LT(Length(item.WorldPosition() - Vec2{200, 300}), 0.01f);
  Release();
  EXPECT_EQ(Noted(), "item.down item.up target.drop");
  // Caught again on its way back, it still knows its place.
  Drag(item.WorldPosition(), {-200, 0});
  Wait(0.5f);
  EXPECT_EQ(Noted(), "item.down item.up");
  EXPECT_EQ(item.position, Vec2(10, 0));

  target.dropped.Connect([](Object& dropped) { dropped.Destroy(); });
  Drag({20, -100}, {200, 300});
  EXPECT_THAT(shelf.Children(), testing::IsEmpty());
}

TEST_F(Touching, AListTakesOverADragFromItsItemButLeavesItAWobblyTap) {
  const ScrollList& list = AddList(false);
  Drag({0, 0}, {8, 8});
  EXPECT_EQ(Noted(), "0.down 0.up 0.click");
  EXPECT_EQ(Tap({359, 0}), "") << "the third item is clipped";
  // The items span 0 to 1800 and the view -300 to 300. At either end the outermost item rests 100
  // inside the edge: 1800 - 1600 = 200 and 0 - 200 = -200.
  for (const auto& [to, restsAt] : {std::pair{-2000.f, -1600.f}, {2000.f, -200.f}}) {
    Drag({0, 0}, {to, 0});
    Wait(2);
    EXPECT_THAT(Noted(), testing::Not(testing::HasSubstr("click")));
    EXPECT_EQ(list.Content().position.x, restsAt);
  }
}

TEST_F(Touching, ACentringListRestsOnAnItemAndAFlickCarriesFurther) {
  ScrollList& list = AddList(true);
  list.centered.Connect([&](Object& item) {
    EXPECT_EQ(item.Parent(), &list.Content());
    Note("centered");
  });
  // Both drags cover 220 units. Over 200 frames that is about 1 a frame, and the list settles on
  // the nearest item; over 4 frames it is 55 a frame, and the list runs on to the fifth.
  for (const auto& [frames, restsAt] : {std::pair{200, -200.f}, {4, -800.f}}) {
    list.Content().position.x = 0;
    Drag({0, 0}, {-220, 0}, frames);
    Wait(2);
    EXPECT_EQ(Noted(), "0.down 0.up centered");
    EXPECT_EQ(list.Content().position.x, restsAt) << frames;
  }
}

}  // namespace
}  // namespace zib
