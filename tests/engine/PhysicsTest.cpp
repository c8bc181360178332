#include "engine/physics/Collider2D.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

class Physics : public EngineTest {
 protected:
  Physics() { Frame(0); }

  Collider2D& Add(Object& parent, std::string name, Vec2 at, const Collider2DDef& def = {.size = Vec2{40}}) {
    return parent.AddChild({.name = std::move(name), .at = at}).Add<Collider2D>(def);
  }
  // Notes "+other", "=other" and "-other".
  Collider2D& Watch(Collider2D& collider) {
    collider.entered.Connect([this](const Contact2D& contact) { Note("+" + contact.name); });
    collider.stayed.Connect([this](const Contact2D& contact) { Note("=" + contact.name); });
    collider.exited.Connect([this](const Contact2D& contact) { Note("-" + contact.name); });
    return collider;
  }
  std::string Step() {
    Frame(Scene::fixedStep);
    return Noted();
  }
};

TEST_F(Physics, ObjectsMovedByTheirTransformEnterStayAndExitAfterTheStep) {
  Object& a = Watch(Add(Root(), "a", {0, 0})).GetObject();
  Object& b = Watch(Add(Root(), "b", {100, 0}, {.size = Vec2{40}, .isRound = true})).GetObject();
  EXPECT_EQ(Step(), "");
  b.position = {30, 0};
  Frame(0);
  EXPECT_EQ(Noted(), "");
  EXPECT_EQ(Step(), "+b +a");
  EXPECT_EQ(Step(), "=b =a");
  // Corner to corner their boxes overlap, but the disc is round.
  a.position = {-8, -38};
  EXPECT_EQ(Step(), "-b -a");
}

TEST_F(Physics, TheStepSeesWhatTheFixedUpdatesOfLaterComponentsDid) {
  struct Mover : Component {
    void OnFixedUpdate() override { GetObject().position.x -= 100; }
  };
  Watch(Add(Root(), "goal", {0, 0}));
  Add(Root(), "ball", {100, 0}).GetObject().Add<Mover>();
  EXPECT_EQ(Step(), "+ball");
}

TEST_F(Physics, AColliderFollowsTheScaleMirroringAndTurnOfItsAncestors) {
  struct Row {
    Vec2 scale;
    float rotation;
    Vec2 probe;
    bool touches;
  };
  Object& root = Root().AddChild();
  const Collider2D& arm = Add(root, "arm", {100, 0}, {.size = {100, 20}, .center = {50, 0}});
  Collider2D& probe = Watch(Add(Root(), "probe", {0, 0}, {.size = Vec2{4}}));
  for (const Row& row : {Row{{1, 1}, 0, {190, 0}, true},
                         {{1, 1}, 0, {210, 0}, false},
                         {{2, 1}, 0, {390, 0}, true},
                         {{2, 1}, 0, {390, 18}, false},
                         {{-1, 1}, 0, {-190, 0}, true},
                         {{-1, 1}, 0, {-90, 0}, false},
                         {{1, -3}, 90, {25, 190}, true},
                         {{0.1f, 0.1f}, 0, {15, 0}, true},
                         {{1, 0}, 0, {150, 0}, false},
                         {{0, 0}, 0, {0, 0}, false},
                         {{1, 1}, 45, {134, 134}, true},
                         {{1, 1}, 45, {134, 80}, false}}) {
    root.scale = row.scale;
    root.rotation = row.rotation;
    probe.GetObject().position = row.probe;
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    SCOPED_TRACE(testing::Message() << "at " << row.probe.x << ", " << row.probe.y);
    EXPECT_EQ(arm.Contains(row.probe), row.touches);
    EXPECT_EQ(Step(), row.touches ? "+arm" : "");
  }
}

TEST_F(Physics, OnlyASweptColliderTouchesWhatLayBetweenTwoSteps) {
  Watch(Add(Root(), "spot", {0, 0}, {.size = Vec2{10}, .isRound = true}));
  Object& finger = Add(Root(), "finger", {-300, 0}, {.size = Vec2{20}, .isSwept = true}).GetObject();
  Object& plain = Add(Root(), "plain", {0, -300}).GetObject();
  Step();
  const auto moveTo = [&](Vec2 position) {
    finger.position = position;
    return Step();
  };
  plain.position.y = 300;
  EXPECT_EQ(moveTo({300, 0}), "+finger -finger");
  EXPECT_EQ(moveTo({-300, 0}), "+finger -finger");
  EXPECT_EQ(moveTo({300, 80}), "");
  EXPECT_EQ(moveTo({0, 0}), "+finger");
  EXPECT_EQ(moveTo({300, 0}), "-finger");
  // It has no way behind it when it comes alive.
  finger.Hide();
  finger.Show();
  EXPECT_EQ(moveTo({-300, 0}), "");
}

TEST_F(Physics, AHandlerMayHideOrDestroyEitherSideAndOnlyTheLivingHearOfIt) {
  Collider2D& laser = Watch(Add(Root(), "laser", {0, 0}, {.size = {300, 20}}));
  Collider2D& first = Watch(Add(Root(), "first", {-100, 0}));
  Object& second = Watch(Add(Root(), "second", {0, 0})).GetObject();
  Add(Root(), "third", {100, 0});
  first.entered.Connect([&](const Contact2D&) {
    first.GetObject().Destroy();
    second.Hide();
  });
  EXPECT_EQ(Step(), "+first +laser +third");
  EXPECT_EQ(Step(), "-first =third");

  second.Show();
  laser.stayed.Connect([this](const Contact2D&) { Root().DestroyChildren(); });
  EXPECT_EQ(Step(), "=third");
  EXPECT_EQ(Step(), "");

  Watch(Add(Root(), "late", {0, 0}));
  Add(Root(), "later", {0, 0});
  EXPECT_EQ(Step(), "+later");
}

}  // namespace
}  // namespace zib
