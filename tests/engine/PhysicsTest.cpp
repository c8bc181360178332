/*
 * Puts colliders and bodies into a scene, runs fixed steps and compares the contacts they report,
 * where they end up and what casts find. Watch() turns contacts into words, and Step() runs one
 * fixed step and returns the words gathered. Changes to transforms and bodies are made between
 * steps and show in the next one, while casts see them at once.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

class Physics : public EngineTest {
 protected:
  static constexpr Collider2DDef solid{.size = Vec2{40}, .isTrigger = false};

  Physics() { Frame(0); }

  Collider2D& Add(Object& parent, std::string name, Vec2 at, const Collider2DDef& def = {.size = Vec2{40}}) {
    return parent.AddChild({.name = std::move(name), .at = at}).Add<Collider2D>(def);
  }
  RigidBody2D& Drop(Object& parent, std::string name, Vec2 at, const Collider2DDef& def = solid) {
    return parent.AddChild({.name = std::move(name), .at = at}).Add<RigidBody2D>(def);
  }
  // Its top is at 0.
  void AddFloor(Object& parent) { Add(parent, "floor", {0, -50}, {.size = {2000, 100}, .isTrigger = false}); }
  // Notes "+other", "=other" and "-other".
  Collider2D& Watch(Collider2D& collider) {
    collider.entered.Connect([this](const Contact2D& contact) { Note("+" + contact.name); });
    collider.stayed.Connect([this](const Contact2D& contact) { Note("=" + contact.name); });
    collider.exited.Connect([this](const Contact2D& contact) { Note("-" + contact.name); });
    return collider;
  }
  // Words noted earlier and not yet collected come back together with those of this step.
  std::string Step() {
    Frame(Scene::fixedStep);
    return Noted();
  }
};

TEST_F(Physics, ObjectsMovedByTheirTransformEnterStayAndExitAfterTheStep) {
  Object& a = Watch(Add(Root(), "a", {0, 0})).GetObject();
  Object& b = Watch(Add(Root(), "b", {100, 0}, {.size = Vec2{40}, .isRound = true})).GetObject();
  EXPECT_EQ(Step(), "");
  // The centres are now 30 apart and the half widths add up to 40, so the two overlap.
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
  // The goal was added first, yet the ball's move from 100 to 0 counts in the same step: contacts
  // are looked for after the fixed updates of all components.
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
  // Unscaled, the arm reaches from 100 to 200 along x and 10 to either side, and the probe 2
  // around its centre. So 190 touches and 210 does not, and doubling x alone moves the end to 400
  // but leaves 18 too high. With scale 1, -3 and a quarter turn the arm stands upright from 100 to
  // 200 and 30 to either side, which takes in 25, 190. A scale of 0 on an axis leaves nothing to
  // touch.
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
    // Switching the probe off and on drops the contact of the row before, which would otherwise
    // show as "=arm" or "-arm".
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
  // Jumps over the spot as the finger does, but is not swept, so it adds no word to the next step.
  plain.position.y = 300;
  EXPECT_EQ(moveTo({300, 0}), "+finger -finger");
  EXPECT_EQ(moveTo({-300, 0}), "+finger -finger");
  // At x 0 this way is 40 high, and the finger and the spot reach only about 19 together.
  EXPECT_EQ(moveTo({300, 80}), "");
  EXPECT_EQ(moveTo({0, 0}), "+finger");
  EXPECT_EQ(moveTo({300, 0}), "-finger");
  // It has no way behind it when it comes alive.
  finger.Hide();
  finger.Show();
  // The finger was last at 300, so this jump crosses the spot; no step has run since Show(), so
  // there is no earlier place to sweep from.
  EXPECT_EQ(moveTo({-300, 0}), "");
}

TEST_F(Physics, AHandlerMayHideOrDestroyEitherSideAndOnlyTheLivingHearOfIt) {
  Collider2D& laser = Watch(Add(Root(), "laser", {0, 0}, {.size = {300, 20}}));
  Collider2D& first = Watch(Add(Root(), "first", {-100, 0}));
  Object& second = Watch(Add(Root(), "second", {0, 0})).GetObject();
  Add(Root(), "third", {100, 0});
  // Connected after the handler of Watch(), so "+laser" is noted before the object goes. The
  // contact of laser and second, still to be told in this step, is then dropped.
  first.entered.Connect([&](const Contact2D&) {
    first.GetObject().Destroy();
    second.Hide();
  });
  EXPECT_EQ(Step(), "+first +laser +third");
  // The laser still hears the exit of the collider that was destroyed.
  EXPECT_EQ(Step(), "-first =third");

  second.Show();
  laser.stayed.Connect([this](const Contact2D&) { Root().DestroyChildren(); });
  // The stay of third is told first and its handler destroys everything, so nobody hears that
  // second entered.
  EXPECT_EQ(Step(), "=third");
  EXPECT_EQ(Step(), "");

  Watch(Add(Root(), "late", {0, 0}));
  Add(Root(), "later", {0, 0});
  EXPECT_EQ(Step(), "+later");
}

TEST_F(Physics, ASolidBodyLandsOrReboundsAndATriggerFallsThrough) {
  AddFloor(Root());
  RigidBody2D& box = Drop(Root(), "box", {0, 200});
  RigidBody2D& ball = Drop(Root(), "ball", {200, 200},
                           {.size = Vec2{40}, .isRound = true, .isTrigger = false, .bounce = 0.8f});
  RigidBody2D& ghost = Drop(Root(), "ghost", {400, 200});
  ghost.isTrigger = true;
  box.entered.Connect([this](const Contact2D& contact) { Note(contact.name); });
  ghost.exited.Connect(Noting("through"));
  // Gravity is about 981 units a second squared here. The box falls 180 units in about 0.6
  // seconds, and the ghost has left the underside of the floor after 320 units, in about 0.8,
  // which gives the order of the two words.
  Wait(1);
  EXPECT_EQ(Noted(), "floor through");
  EXPECT_NEAR(box.Bounds().min.y, 0, 2);
  EXPECT_GT(ball.GetObject().position.y, 100);

  // Put back and made solid, it lands on the box, and both fall when the floor is taken away.
  ghost.GetObject().position = {0, 100};
  ghost.Stop();
  ghost.isTrigger = false;
  Wait(3);
  EXPECT_EQ(Noted(), "ghost");
  EXPECT_NEAR(ghost.Bounds().min.y, 40, 4);
  // Bodies that have come to rest must start moving again. A second of free fall is about 490
  // units, enough to take the ghost from 60 to below -300.
  Root().Find("floor")->position.x = 5000;
  Wait(1);
  EXPECT_LT(ghost.GetObject().position.y, -300);
}

TEST_F(Physics, MassGravityScaleAndTheSwitchesTakeEffectAtTheNextStep) {
  RigidBody2D& body = Drop(Root(), "body", {0, 0});
  body.isKinematic = true;
  // A kinematic body is not carried along by its velocity.
  body.velocity = {100, 0};
  Wait(1);
  EXPECT_EQ(body.GetObject().position, Vec2{0});

  body.isKinematic = false;
  body.mass = 2;
  body.gravityScale = 0.5f;
  body.angularDrag = 0;
  body.angularVelocity = 90;
  // The impulse of 200 on a mass of 2 gives a speed of 100. The velocity set while the body was
  // kinematic adds nothing, or it would get twice as far.
  body.AddImpulse({200, 0});
  Wait(1);
  // Half of 981 for one second; the tolerance allows for one step more or less, which is 9.81.
  EXPECT_NEAR(body.velocity.y, -490, 11);
  EXPECT_NEAR(body.GetObject().position.x, 100, 5);
  EXPECT_NEAR(body.GetObject().rotation, 90, 4);

  body.isRotationFrozen = true;
  body.gravityScale = 0;
  body.velocity = {100, 0};
  // Placed 10 off the line of movement, so that the hit would turn the body if its rotation were
  // not frozen.
  RigidBody2D& light = Drop(Root(), "light", body.GetObject().position + Vec2{60, 10});
  light.gravityScale = 0;
  Wait(0.5f);
  EXPECT_NEAR(body.GetObject().rotation, 90, 4);
  // The momentum before the hit was 2 times 100, and it is now shared by the two.
  EXPECT_NEAR(2 * body.velocity.x + light.velocity.x, 200, 1);
  EXPECT_GT(light.velocity.x, 50);
}

TEST_F(Physics, ABodyMovesEvenlyAtFortyFramesASecondEvenWhileTheGameTurnsIt) {
  RigidBody2D& body = Drop(Root(), "body", {0, 0});
  body.gravityScale = 0;
  body.velocity = {400, 0};
  // Frames of 0.025 seconds hold one or two steps of 0.02. Shown as stepped, the body would move 8
  // or 16 units a frame; smoothed, it moves 400 times 0.025, which is 10.
  Wait(0.2f);
  for (int i = 0; i < 20; ++i) {
    const float before = body.GetObject().position.x;
    body.GetObject().rotation += 3;
    Frame();
    EXPECT_NEAR(body.GetObject().position.x - before, 10, 0.01f);
  }
}

TEST_F(Physics, APileComesOutTheSameWhateverTheFrameRateAndTheCamera) {
  engine.AddScene("Pile", [](Scene&) {});
  const auto pile = [this](float frameLength, float cameraSpeed) {
    // This goes with the scene.
    GetScene().Shared<Physics2D>().gravity = {1, 1};
    engine.LoadScene("Pile");
    // The scene is swapped at the end of a frame; until then Root() belongs to the old one.
    Frame(0);
    Object& world = Root().AddChild();
    // The simulation is measured in the space of this object, so moving and scaling it below does
    // not disturb the boxes.
    GetScene().Shared<Physics2D>().SetSpace(world, 50);
    AddFloor(world);
    std::vector<RigidBody2D*> boxes;
    boxes.reserve(8);
    for (float i = 0; i < 8; ++i) boxes.push_back(&Drop(world, "box", {i * 9, 30 + i * 60}));
    std::vector<Vec2> velocities;
    GetScene().fixedUpdated.Connect(world, [&] { velocities.push_back(boxes.back()->velocity); });
    while (velocities.size() < 150) {
      world.position.y += cameraSpeed;
      world.scale *= 1 + cameraSpeed / 1000;
      Frame(frameLength);
    }
    // The handler refers to locals of this function and is tied to this object, so it must end
    // before they do.
    world.Destroy();
    // A frame can take two steps and overshoot 150, and the lists are compared whole.
    velocities.resize(150);
    return velocities;
  };
  const auto velocities = pile(frame, 0);
  EXPECT_NEAR(velocities.front().y, -9.81f * 50 * Scene::fixedStep, 0.01f);
  EXPECT_EQ(pile(1 / 60.f, 7), velocities);
}

TEST_F(Physics, CastsListWhatWasJustPlacedNearestFirst) {
  Physics2D& physics = GetScene().Shared<Physics2D>();
  Add(Root(), "far", {300, 0}, solid);
  Object& near = Add(Root(), "near", {0, 500}, {.size = Vec2{40}, .isRound = true}).GetObject();
  Add(Root(), "around", {0, 0});
  Add(Root(), "unseen", {50, 0}, {.size = Vec2{40}, .isSeenByCasts = false});
  Step();
  // No step follows this move, so the casts have to take it in by themselves.
  near.position = {100, 0};
  const auto names = [this](const std::vector<Hit2D>& hits) {
    for (const Hit2D& hit : hits) Note(hit.collider->GetObject().name);
    return Noted();
  };
  EXPECT_EQ(names(physics.LineCastAll({0, 0}, {400, 0})), "around near far");
  // The length counts in units whatever the length of the direction: 290 from 400 ends at 110,
  // past the edge of near at 120 and short of around.
  EXPECT_EQ(names(physics.RayCastAll({400, 0}, {-5, 0}, 290)), "far near");
  // Without a direction, the cast finds what lies over its starting point.
  EXPECT_EQ(names(physics.RayCastAll({110, 0}, {0, 0}, 1000)), "near");
  // The top of the disc is at 20, so it is 80 away: 81 reaches it and 79 does not.
  EXPECT_EQ(physics.RayCast({100, 100}, {0, -1}, 81).Get(), near.Get<Collider2D>());
  EXPECT_FALSE(physics.RayCast({100, 100}, {0, -1}, 79));
}

}  // namespace
}  // namespace zib
