/*
 * Checks the 3D half of the engine in small scenes that each test builds for itself, from turns
 * and primitives to cameras, physics and particles. The fixture hands its models and its clip to
 * the engine as JSON text, and its helpers add cameras and colliders under the root. Looks are
 * judged by drawing a frame and reading back one pixel. Events are judged by handlers that note a
 * tag, and reading the notes also clears them, so each check covers what happened since the one
 * before.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/FatalError.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/space/Camera3D.h"
#include "engine/space/Model3D.h"
#include "engine/space/Particles3D.h"
#include "engine/space/Shadow3D.h"
#include "engine/ui/Kit.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

// Serves for points and directions alike; the slack of 0.03 units leaves room for rounding in
// turns and physics steps.
MATCHER_P(IsAbout, point, "") { return glm::distance(arg, point) < 0.03f; }

class Space : public EngineTest {
 protected:
  // Odd uses a colour that it doesn't define, which building the model has to refuse. The lid of
  // Cube glows, so tests can expect its plain colour in a pixel.
  Space()
      : EngineTest(
            {{"models/Cube.json", R"({"colors": {"paint": "#ff0000"}, "parts": [
                        {"name": "lid", "shapes": [{"box": 2, "color": "paint", "glows": true}]}]})"},
             {"models/Odd.json", R"({"shapes": [{"box": 2, "color": "puce"}]})"},
             {"clips/Cube.json", R"({"Open": {"length": 1, "tracks": {"lid.z": 3, "lid.yaw": 90}}})"}}) {}

  // The sky is the same blue from bottom to top, so a pixel of 0x0000ff means that nothing shows
  // there. Fog thickens from 20 to 40 units away, and mist from a height of -4 down to -5.
  Camera3D& AddCamera(const Lens& lens = {}) {
    const Atmosphere air{.skyLow = {0, 0, 1}, .skyHigh = {0, 0, 1}, .fog = {20, 40}, .mist = {-4, -5}};
    return AddObject3D(Root()).GetObject().Add<Camera3D>(lens, air);
  }

  // As 0xrrggbb.
  int Seen(Vec2 point) {
    // Each look also moves the game on by one frame.
    engine.Update(frame);
    engine.Draw();
    const glm::ivec2 pixel = engine.display.ToPixel(point);
    const auto pixels = Renderer::ReadPixels(screen);
    // The pixels lie row after row with four bytes each; the fourth is left out of the result.
    const std::size_t at = 4 * (pixel.y * screen.x + pixel.x);
    return pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2];
  }

  template <typename T = Collider3D>
  T& AddSolid(Vec3 at, const Collider3DDef& def) {
    return AddObject3D(Root(), {.at = at}).GetObject().Add<T>(def);
  }
  // Its top lies at height 0 and it ends 5 units from the middle. It is a collider without a
  // model, so a camera sees the sky through it.
  void AddFloor() { AddSolid({0, -0.5f, 0}, {.tag = "floor", .size = {10, 1, 10}}); }
  void NoteEntries(Collider3D& collider) {
    collider.entered.Connect([this](const Contact3D& contact) { Note(contact.other->tag); });
  }
  Physics3D& Physics() { return GetScene().Shared<Physics3D>(); }
};

TEST_F(Space, TurnsAreLeftHandedAndSurviveANewParent) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, IsAbout(axis::right));
  // This one pins the order of the axes: z takes right to up, x takes up to forward, and y takes
  // forward back to right. Any other order ends elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, IsAbout(axis::right));
  Transform3D& parent = AddObject3D(Root(), {.at = {1, 2, 3}, .rotation = {10, 70, -30}});
  for (const Vec3 angles : {Vec3{20, -130, 60}, {90, 40, 10}, {-90, 0, 170}}) {
    Transform3D& child = AddObject3D(Root(), {.at = {4, 5, 6}, .rotation = angles});
    // A point away from the centre shows a wrong turn as well as a wrong place. Angles would be a
    // poor measure, since at a pitch of 90 or -90 several sets of them describe the same turn.
    const Vec3 corner = Mapped(child.ToWorld(), {1, 2, 3});
    child.SetParent(parent.GetObject());
    EXPECT_THAT(Mapped(child.ToWorld(), {1, 2, 3}), IsAbout(corner));
  }
}

TEST_F(Space, EveryPrimitiveIsClosedAndFacesOutwards) {
  for (auto [shape, volume] : {std::pair{R"({"box": [1, 2, 3]})", 6.f},
                               {R"({"box": 2, "bevel": 0.1})", 7.88f},
                               {R"({"ball": 2, "sides": 48})", 4.17f},
                               {R"({"cylinder": 2, "sides": 48, "taper": 0})", 2.09f},
                               {R"({"ring": [3, 1, 3], "sides": 48})", 4.07f},
                               {R"({"prism": [[0, 0], [2, 0], [0, 1]], "height": 3})", 3.f},
                               {R"({"prism": [[0, 0], [0, 1], [2, 0]], "height": 3})", 3.f}}) {
    float enclosed = 0;
    for (const Facet& facet : BuildPrimitive(Data::Parse(shape, "shape"))) {
      const auto& [a, b, c] = facet.corners;
      // Adds up signed tetrahedra between each facet and the origin, so facets wound inwards count
      // as negative. The shift by 1 cancels out on a closed surface but changes the sum if a facet
      // is missing. The two prisms list the same outline in opposite directions, and both must
      // give 1 * 3 = 3.
      enclosed += glm::dot(a + 1.f, glm::cross(b - a, c - a)) / 6;
    }
    EXPECT_NEAR(enclosed, volume, 0.02f) << shape;
  }
  EXPECT_THAT([&] { AddModel(Root(), "Odd"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("is not a colour of this model")));
}

TEST_F(Space, ThePictureLiesBetweenTheFlatLayersWhereTheCameraSaysItDoes) {
  AddCover(Root(), {1, 1, 0});
  Camera3D& camera = AddCamera();
  AddImage(Root(), {.at = {0, -400}, .size = Vec2{100}, .color = {1, 1, 1}});
  const Vec3 place{2, 3, 12};
  // Lies on the same ray from the origin as the front cube. At double size it spans x from 0.8 to
  // 4.8 and y from 2.2 to 6.2, so it is also behind the front cube when the rays are parallel.
  AddModel(Root(), "Cube", {.at = place * 1.4f, .scale = Vec3{2}});
  Model3D& front = AddModel(Root(), "Cube", {.at = place});
  // Colours belong to one model, so the other cube stays red.
  front.SetColor("paint", {0, 1, 0});

  for (const float size : {0.f, 10.f}) {
    camera.lens.orthographicSize = size;
    EXPECT_GT(camera.ToViewport(place).x, 0.6f);
    EXPECT_EQ(Seen(camera.ToScreen(place)), 0x00ff00);
    // The mirrored point shows sky and not the yellow cover, because the camera's picture lies
    // over what was added before it.
    EXPECT_EQ(Seen(-camera.ToScreen(place)), 0x0000ff);
    EXPECT_EQ(Seen({0, -400}), 0xffffff);
    EXPECT_TRUE(camera.Sees({place - 1.f, place + 1.f}));
    EXPECT_FALSE(camera.Sees({-place - 1.f, -place + 1.f}));
  }
  front.GetObject().alpha = 0.2f;
  // A fifth of green over four fifths of the red cube behind: 0.8 * 255 = 0xcc and 0.2 * 255 =
  // 0x33.
  EXPECT_EQ(Seen(camera.ToScreen(place)), 0xcc3300);
}

TEST_F(Space, FogAndMistFadeThingsIntoTheSky) {
  Camera3D& camera = AddCamera();
  Transform3D& cube = TransformOf(AddModel(Root(), "Cube"));
  // What counts is the face towards the camera. With its centre at 25 the cube begins at 24, which
  // is (24 - 20) / 20 = 0.2 of the way into the fog. The last cube has its top at -5, where the
  // mist is complete.
  for (auto [at, color] :
       {std::pair{Vec3{0, 0, 10}, 0xff0000}, {{0, 0, 25}, 0xcc0033}, {{0, -6, 15}, 0x0000ff}}) {
    cube.position = at;
    EXPECT_EQ(Seen(camera.ToScreen(at)), color);
  }
  // Wholly lost in the fog, the cube would paint the sky over what the fog leaves alone.
  Model3D& far = AddModel(Root(), "Cube", {.at = {0, 0, 60}, .scale = Vec3{8}});
  far.look.takesFog = false;
  far.SetColor("paint", {0, 1, 0});
  cube.position = {0, 0, 45};
  EXPECT_EQ(Seen(camera.ToScreen(cube.position)), 0x00ff00);
}

TEST_F(Space, TheSkyGoesFromItsLowColourToItsHighOneAcrossItsSpan) {
  Camera3D& camera = AddCamera();
  camera.atmosphere.skyLow = {1, 0, 0};
  camera.atmosphere.skySpan = {0, 200};
  // Outside the span the sky keeps its end colours, and 100 is halfway through it. Each channel
  // may be off by one from rounding.
  for (auto [height, color] : {std::pair{-500.f, 0xff0000}, {100, 0x800080}, {500, 0x0000ff}}) {
    const int seen = Seen({0, height});
    for (const int shift : {0, 8, 16}) EXPECT_NEAR(seen >> shift & 0xff, color >> shift & 0xff, 1) << height;
  }
}

TEST_F(Space, ClipsMoveAModelsParts) {
  Model3D& cube = AddModel(Root(), "Cube");
  cube.GetObject().Add<ClipPlayer>("Cube", "Open").playsWhenShown = true;
  Wait(0.5);
  // The lid has its full 3 units and 90 degrees halfway through the clip, so a bare number in a
  // track is a value held throughout and not one to grow towards.
  EXPECT_THAT(Mapped(cube.Part("lid").ToWorld(), axis::forward), IsAbout(Vec3{1, 0, 3}));
}

TEST_F(Space, ABodyLandsWithItsImpulseAndMovesEvenlyWhileTheGameSteersIt) {
  AddFloor();
  auto& crate = AddSolid<RigidBody3D>({0, 2.5f, 0}, {});
  crate.mass = 3;
  Physics().gravity = {0, -4, 0};
  std::vector<float> impulses;
  crate.entered.Connect([&](const Contact3D& contact) { impulses.push_back(contact.impulse); });
  Wait(3);
  // The crate falls 2 units, from 2.5 to its rest at 0.5, and lands at sqrt(2 * 4 * 2) = 4 units a
  // second. With a mass of 3 that is an impulse of 12, and it must be reported once.
  EXPECT_THAT(impulses, testing::ElementsAre(testing::FloatNear(3 * 4, 1.5f)));
  Transform3D& place = TransformOf(crate);
  EXPECT_NEAR(place.position.y, 0.5f, 0.03f);

  crate.Reset({.velocity = {0, 0, 40}, .freeToMove = axis::forward, .freeToTurn = Vec3{0}});
  place.position.y = 5;
  Wait(0.1);
  for (int i = 0; i < 10; ++i) {
    // The game shifts the body sideways before each frame, and the body has to keep that shift and
    // still add its own even step forwards. It is free to move only along that axis, so gravity
    // doesn't pull it down.
    const Vec3 before = place.position += axis::right;
    Frame();
    EXPECT_THAT(place.position - before, IsAbout(axis::forward * 40.f * frame));
  }
}

TEST_F(Space, TriggersMeetWhatIsOnlyPlacedAndAHandlerMayHideIt) {
  auto& gate = AddSolid({0, 0, 0}, {.isTrigger = true});
  NoteEntries(gate);
  gate.entered.Connect([](const Contact3D& contact) { contact.other->GetObject().Hide(); });
  auto& wall = AddSolid({5, 0, 0}, {.tag = "wall"});
  // The ball's bounding box overlaps the gate, but the ball doesn't: the gate's corner at 0.5, 0.5
  // is about 0.57 from its centre and the radius is 0.5. Doubling the scale makes them meet.
  auto& coin = AddSolid({0.9f, 0.9f, 0}, {.tag = "coin", .shape = Shape3D::Ball, .isTrigger = true});
  Wait(0.1);
  EXPECT_EQ(Noted(), "");
  TransformOf(wall).position.x = 0.2f;
  TransformOf(coin).scale = Vec3{2};
  Wait(0.1);
  EXPECT_EQ(Noted(), "wall coin");
  // Hiding ended the contact, so showing the wall again counts as a new entry.
  wall.GetObject().Show();
  Wait(0.1);
  EXPECT_EQ(Noted(), "wall");
}

TEST_F(Space, ARaySeesWhatWasJustPlacedButNotWhatItStartsIn) {
  AddSolid({0, 0, 0}, {.tag = "home"});
  Transform3D& post = TransformOf(AddSolid({9, 9, 9}, {.tag = "post"}));
  post.position = {0, 0, 5};
  // No frame passes after the move, so the ray must look up the new place itself. It starts inside
  // "home", which it passes over, and reaches 4.8, beyond the near face of the post at 4.5.
  const auto hit = Physics().RayCast({0, 0, -0.2f}, axis::forward, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->tag, "post");
  EXPECT_THAT(hit->point, IsAbout(Vec3{0, 0, 4.5f}));
  EXPECT_FALSE(Physics().RayCast({0, 0, 0}, axis::forward, 4.4f));
}

TEST_F(Space, ACharacterReportsWhatItTouchesOnEveryMove) {
  AddFloor();
  AddSolid({0, 1, 3}, {.tag = "wall", .size = {4, 2, 1}});
  // The centre is raised by half the height, so the position is that of the feet.
  auto& walker = AddSolid<CharacterController>({0, 1, 0}, {.size = {1, 2, 1}, .center = {0, 1, 0}});
  walker.touched.Connect([this](Collider3D& other) { Note(other.tag); });
  Vec3& position = TransformOf(walker).position;
  struct Case {
    Vec3 placed, motion, end;
    std::string touched;
  };
  // Each step goes on from where the last one ended. The fourth puts the walker at z 2.2, where
  // its front at 2.7 is inside the wall that begins at 2.5, so it is pushed back. The fifth is
  // beside the floor and falls freely.
  for (const Case& step : {Case{{0, 0, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}, ""},
                           {{0, 0, 0}, {0, -9, 0}, {0, 0, 0}, "floor"},
                           {{0, 0, 0.3f}, {0, -0.01f, 0}, {0, 0, 0.3f}, "floor"},
                           {{0, 0, 1.9f}, {0, -0.01f, 0}, {0, 0, 1.99f}, "wall floor"},
                           {{6, 0, 0}, {0, -1, 0}, {6, -1, 1.99f}, ""}}) {
    position += step.placed;
    walker.Move(step.motion);
    EXPECT_THAT(position, IsAbout(step.end));
    EXPECT_EQ(Noted(), step.touched);
    EXPECT_EQ(walker.IsGrounded(), !step.touched.empty());
  }
}

TEST_F(Space, AShadowFallsOnWhatIsBelowAndParticlesComeAndGo) {
  Camera3D& camera = AddCamera();
  TransformOf(camera).position = {0, 4, -10};
  AddFloor();
  Transform3D& flier = AddObject3D(Root(), {.at = {0, 2, 0}});
  flier.GetObject().Add<Shadow3D>(Shadow3DDef{.size = Vec2{2}});
  EXPECT_NE(Seen(camera.ToScreen({0, 0, 0})), 0x0000ff);
  // The floor ends at z 5, so there is nothing below the flier for a shadow to fall on.
  flier.position.z = 8;
  EXPECT_EQ(Seen(camera.ToScreen({0, 0, 8})), 0x0000ff);

  Particles3D& sparkle = AddParticles3D(Root(), "Sparkle", {.scale = Vec3{4}});
  sparkle.Play();
  EXPECT_NE(Seen(camera.ToScreen({0, 0, 0})), 0x0000ff);
  Wait(1);
  EXPECT_FALSE(sparkle.IsPlaying());
  EXPECT_EQ(Seen(camera.ToScreen({0, 0, 0})), 0x0000ff);
}

}  // namespace
}  // namespace zib
