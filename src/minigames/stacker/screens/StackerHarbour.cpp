/*
 * Builds the scene of the box stacker and wires it together. The pier, boxes, sea and camera all
 * hang under one site object, and the airship hangs under the camera. Climbing slides the site
 * down by the camera's height, so the airship keeps its place on the screen while the tower sinks.
 * Each move of the camera also shifts the backdrop, and each press in the play area drops a box.
 */
#include "minigames/stacker/screens/StackerHarbour.h"

#include "engine/physics/Physics2D.h"
#include "minigames/parts/screens/GameKit.h"
#include "minigames/stacker/StackerGameController.h"

namespace zib {
namespace {

// Heights are from the top of the pier.
constexpr float startHeight = 3.5f * Box::metre;
constexpr float seaLevel = -160;
constexpr float spawnerOnScreen = 120;
constexpr Vec2 pierSize{216, 42};
constexpr float friction = 0.9f;
// The physics keeps solid things this far apart.
constexpr float skin = 0.015f * Box::metre;

// Each layer sinks at its own pace as the camera climbs.
struct Backdrop {
  // The sky starts with its lower end 10 units past the screen's edge and stops the same way at
  // its upper end, so it never uncovers the background. The stars are invisible up to 7 metres
  // climbed, half visible at 12 and full at 17. A climb of 100 units lowers the harbour by 60.
  void Show(float climbed) const {
    constexpr float starsFrom = 7 * Box::metre;
    constexpr float starsOver = 10 * Box::metre;
    const float travel = (skySize.y - Display::greatestHeight) / 2 - 10;
    sky.position.y = std::max(travel - climbed, -travel);
    stars.GetObject().alpha = Clamp01((climbed - starsFrom) / starsOver);
    stars.ScrollTo(climbed);
    distance.position.y = -0.6f * climbed;
  }

  static constexpr Vec2 skySize{900, 5000};
  Object& sky;
  ScrollingLayer& stars;
  Object& distance;
};

// The layers are added from back to front, in the order of the initialisers, which C++ evaluates
// as written.
Backdrop BuildBackdrop(MiniGame& game) {
  const Backdrop backdrop{
      .sky = AddImage(game.world, {.picture = game.Picture("Sky"), .size = Backdrop::skySize}).GetObject(),
      .stars = AddScrollingLayer(
          game.world,
          {.picture = game.Picture("Stars"), .period = {0, Display::greatestHeight}, .parallax = 0.3f}),
      .distance = game.world.AddChild()};
  AddImage(backdrop.distance, {.picture = game.Picture("Harbour")});
  for (const Data& sight : game.tuning["sights"].Items()) {
    AddImage(backdrop.distance,
             {.picture = game.Picture("Props/" + sight["picture"].String()), .at = sight["at"].Pair()});
  }
  return backdrop;
}

// The collider's centre lies half its height down, which puts its upper face at height 0, from
// which the other heights count.
void BuildPier(MiniGame& game, Object& site) {
  AddImage(site, {.picture = game.Picture("Props/pier")})
      .GetObject()
      .Add<Collider2D>(Collider2DDef{
          .size = pierSize, .center = {0, -pierSize.y / 2}, .isTrigger = false, .friction = friction});
}

void BuildSea(MiniGame& game, Object& site) {
  // Wide and deep enough for a box that tumbles from the stars.
  constexpr Vec2 zone{100000, 2000};
  Object& sea = site.AddChild({.name = Box::gameOverZone, .at = {0, seaLevel}});
  // The zone's upper edge is half a metre under the sea level, so a box dips into the waves before
  // it touches the zone.
  sea.Add<Collider2D>(Collider2DDef{.size = zone, .center = {0, -zone.y / 2 - Box::metre / 2}});
  AddScrollingLayer(sea, {.picture = game.Picture("Props/waves"), .speed = 24});
}

Box& BuildBox(MiniGame& game, Object& root) {
  // The upper bound of the draw is left out: with six crates it gives 0 to 5, hence the pictures
  // crate1 to crate6.
  const int kind = game.random.Int(0, game.tuning["crates"].Int(1)) + 1;
  const std::string picture = game.Picture("Props/crate" + std::to_string(kind));
  Object& box = root.AddChild({.hidden = true});
  // The collider is smaller than the picture by the skin, so with the gap that the physics keeps,
  // stacked crates look as if they touch and sit a full metre apart.
  RigidBody2D& rb = box.Add<RigidBody2D>(
      Collider2DDef{.size = Vec2{Box::width, Box::metre} - skin, .isTrigger = false, .friction = friction});
  return box.Add<Box>(rb, AddImage(box, {.picture = picture}).GetObject(), picture);
}

BoxSpawner& BuildAirship(MiniGame& game, Object& camera) {
  Object& spawner = camera.AddChild({.name = "stacker.spawner"});
  Object& airship = spawner.AddChild();
  SpawnerWidgets widgets{.airship = airship};
  // The pet and the cargo are added before the hull, which therefore covers their lower parts.
  widgets.pet = AddGamePet(game, airship, {.at = {0, 112}, .height = 220, .hasShadow = false});
  widgets.cargo = AddImage(airship, {.picture = game.Picture("Props/crate1")});
  Object& hull = AddImage(airship, {.picture = game.Picture("Props/airship")}).GetObject();
  AddImage(hull, {.name = "rotorLeft", .picture = game.Picture("Props/rotor"), .at = {-126, 178}});
  AddImage(hull, {.name = "rotorRight", .picture = game.Picture("Props/rotor"), .at = {126, 178}});
  hull.Add<ClipPlayer>("Stacker", "Hover").playsWhenShown = true;
  return spawner.Add<BoxSpawner>(game.random, widgets);
}

StackerCamera& BuildCamera(Object& site) {
  Object& camera = site.AddChild({.at = {0, startHeight}});
  // Hidden means not scanning, so the camera starts at rest. Meeting a top at 5 metres leaves the
  // camera about 2.5 above it, the same 3 metres over the middle of the top box that a landing
  // asks for. The width of the display also catches a tower that leans.
  Object& scanner = camera.AddChild({.at = {0, -2.5f * Box::metre}, .hidden = true});
  return camera.Add<StackerCamera>(scanner.Add<Collider2D>(Collider2DDef{.size = {Display::width, 20}}));
}

ClipPlayer& BuildPerfectBanner(MiniGame& game) {
  Object& banner = game.hud.AddChild({.name = "stacker.perfect", .at = {0, -440}, .hidden = true});
  Object& strip = banner.AddChild({.name = "strip"});
  AddTitle(strip, {.text = Localized(banner, "Perfect!"), .box = {340, 92}}, Tone::Go);
  AddImage(strip, {.picture = "Atlas/Frame/sparkles", .at = {170, 30}});
  return banner.Add<ClipPlayer>("Stacker", "Perfect");
}

}  // namespace

void BuildStackerHarbour(MiniGame& game) {
  const Backdrop backdrop = BuildBackdrop(game);
  Object& site = game.world.AddChild();
  // The site slides as the camera climbs, so the physics works in its space, where a resting box
  // keeps its position.
  game.scene.Shared<Physics2D>().SetSpace(site, Box::metre);
  BuildPier(game, site);
  // Made between the pier and the sea, so that the waves pass in front of the crates.
  Object& boxes = site.AddChild();
  BuildSea(game, site);

  StackerCamera& camera = BuildCamera(site);
  // At a height of 500 the site moves to -380, and the camera, 500 up within it, stays at 120. The
  // backdrop is captured by value, since the local one is gone when the signal is raised.
  const auto look = [backdrop, &site](float height) {
    site.position.y = spawnerOnScreen - height;
    backdrop.Show(height - startHeight);
  };
  // Places everything once before the first frame raises the signal.
  look(startHeight);
  camera.moved.Connect(look);

  BoxSpawner& spawner = BuildAirship(game, camera.GetObject());
  HideAtGameOver(game, spawner.GetObject());
  auto& controller =
      site.Add<StackerGameController>(game, spawner, camera, BuildPerfectBanner(game),
                                      [&game, &boxes]() -> Box& { return BuildBox(game, boxes); });
  Object& aim = AddImage(spawner.GetObject(), {.picture = game.Picture("Props/aim")}).GetObject();
  Object& hint = AddGestureHint(game.hud, {.at = {180, -380}}).GetObject();
  // What it captures are references to scene objects, not locals, so it may be called after this
  // function returns.
  const auto drop = [&] {
    aim.Hide();
    hint.Hide();
    controller.Play();
  };
  AddPlayArea(game).pressed.Connect(controller, WhenDown(drop));
}

}  // namespace zib
