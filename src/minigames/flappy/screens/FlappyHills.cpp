/*
 * Builds the flapping game's scenery, flyer, pipes and bounds, and sends each press to
 * Flappy::Play. The pet keeps its place across the screen while the pipes slide left past it. The
 * flyer has to come before the pipes, which need its tuning for their gap and go into its widgets.
 * Flappy::Init uses those widgets as soon as the component starts, so they are all filled here.
 */
#include "minigames/flappy/screens/FlappyHills.h"

#include "engine/physics/Physics2D.h"
#include "minigames/flappy/FlappyPipes.h"
#include "minigames/flappy/FlappyScore.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

// The pet starts left of the middle, to see more of what is coming.
constexpr Vec2 start{-140, 0};
constexpr float floorLevel = -516;
constexpr float grassHeight = 22;
constexpr float ceilingLevel = 530;
constexpr Vec2 pipeSize{124, 1000};
constexpr Vec2 rimSize{144, 56};
constexpr Vec2 limitSize{2000, 400};
// Smaller than the pet looks: its ears, wings and tail may brush a pipe.
constexpr float bodyWidth = 108;

// FlappyScore::Touch knows an obstacle by this name alone, so whatever is added here ends the run.
// It is solid as well, and the pet comes to rest on it.
void AddObstacle(Object& parent, Vec2 size, Vec2 center) {
  parent.AddChild({.name = FlappyScore::pipeName})
      .Add<Collider2D>(Collider2DDef{.size = size, .center = center, .isTrigger = false});
}

// Its mouth is at its origin, and it reaches down from there.
Object& BuildPipe(Object& pair, const std::string& picture, float y) {
  Object& pipe = AddImage(pair, {.picture = picture, .at = {0, y}}).GetObject();
  // Two boxes follow the picture, the long shaft and the wider rim. Each is centred half its own
  // height below the mouth, so both start level with it.
  for (const Vec2 size : {pipeSize, rimSize}) AddObstacle(pipe, size, {0, -size.y / 2});
  return pipe;
}

Object& BuildPair(MiniGame& game, Object& course, const std::string& look, float gap) {
  Object& pair = course.AddChild({.name = "flappy." + look});
  BuildPipe(pair, game.Picture("Props/" + look), -gap / 2);
  // Flipping the upper pipe turns its colliders too, so it reaches up from its mouth. With a gap
  // of 300 the mouths would lie at -150 and 150.
  BuildPipe(pair, game.Picture("Props/" + look), gap / 2).scale.y = -1;

  // As high as the gap, so that every pass pays, and pays once.
  const Collider2DDef gate{.size = {8, gap}};
  Object& diamond = pair.AddChild({.name = FlappyScore::diamondName});
  // The glitter has a child of its own, so it can go on while the diamond's own player runs the
  // clip that FlappyScore starts.
  Object& gem = diamond.AddChild({.name = "gem"});
  AddImage(gem, {.name = "facets", .picture = game.Picture("Props/diamond")});
  gem.Add<ClipPlayer>("Flappy", "Glitter").playsWhenShown = true;
  diamond.Add<ClipPlayer>("Flappy", "Flappy_diamond");
  diamond.Add<Collider2D>(gate);
  pair.AddChild({.name = FlappyScore::labelName, .at = {40, 0}}).Add<Collider2D>(gate);
  return pair;
}

Flappy& BuildFlyer(MiniGame& game, Object& course) {
  Object& body = course.AddChild({.name = "flappy.player"});
  // Kinematic from the start, so that gravity leaves the pet hanging until Flappy::Play frees it.
  RigidBody2D& player =
      body.Add<RigidBody2D>(Collider2DDef{.size = Vec2{bodyWidth}, .isRound = true, .isTrigger = false},
                            RigidBody2DDef{.isRotationFrozen = true, .isKinematic = true});
  Flappy& flappy = body.Add<Flappy>(game, FlappyTuning(game.tuning), player);

  Object& figure = body.AddChild();
  Object& wings = figure.AddChild({.at = {0, -20}});
  // One picture serves both wings: the hinges stand at -14 and 14, and a scale of -1 mirrors the
  // left one.
  for (const auto& [name, side] : {std::pair{"wingLeft", -1.f}, {"wingRight", 1.f}}) {
    Object& hinge = wings.AddChild({.name = name, .at = {14 * side, 0}});
    AddImage(hinge, {.picture = game.Picture("Props/wing")}).GetObject().scale.x = side;
  }
  HideAtGameOver(game, figure);
  flappy.widgets.figure = figure;
  flappy.widgets.wings = wings.Add<ClipPlayer>("Flappy", "Hover");
  flappy.widgets.pet = AddGamePet(game, figure, {.at = {0, -70}, .height = 166, .hasShadow = false});
  return flappy;
}

}  // namespace

void BuildFlappyHills(MiniGame& game) {
  std::vector<Handle<ScrollingLayer>> scenery;
  const auto addScenery = [&](Object& parent, const std::string& name, float y, float period,
                              float parallax) {
    // Layers made through here are kept in a list, and Flappy::OnUpdate sets their speed, so they
    // stand still before the first tap and after a crash.
    scenery.emplace_back(
        AddScrollingLayer(parent, {game.Picture("Props/" + name), {0, y}, {period, 0}, parallax}));
  };
  AddImage(game.world, {.picture = game.Picture("Sky")});
  // These clouds stay out of that list and drift at their own speed, even while the pet waits.
  AddScrollingLayer(game.world, {.picture = game.Picture("Props/clouds"), .at = {0, 330}, .speed = 12});
  addScenery(game.world, "clouds", 40, 1100, 0.12f);
  Object& land = game.world.AddChild({.at = {0, floorLevel}, .anchor = Anchor::Bottom});
  addScenery(land, "farHills", 80, 960, 0.15f);
  addScenery(land, "nearHills", 0, 1080, 0.4f);

  Object& mainCamera = game.world.AddChild();
  Object& course = mainCamera.AddChild({.at = start});
  // Set before the flyer, the pipes and the bounds get their colliders. They all hang under
  // mainCamera, so the shake after a crash moves them as one and not against each other.
  game.scene.Shared<Physics2D>().SetSpace(course);
  Object& pipes = course.AddChild();
  Flappy& flappy = BuildFlyer(game, course);
  for (std::size_t i = 0; i < flappy.widgets.pipes.size(); ++i) {
    Object& pair = BuildPair(game, pipes, "pipe" + std::to_string(i + 1), flappy.tuning.gap);
    pair.Add<FlappyPipes>(flappy, game.random);
    flappy.widgets.pipes[i] = pair;
  }

  Object& floor = mainCamera.AddChild({.at = {0, floorLevel}, .anchor = Anchor::Bottom});
  addScenery(floor, "meadow", 0, 720, 1);
  // The box is 400 high and centred at 22 - 200 = -178, so its top is 22 above the floor's origin,
  // in the grass. Its depth keeps a fast fall from passing through.
  AddObstacle(floor, limitSize, {0, grassHeight - limitSize.y / 2});
  Object& ceiling = mainCamera.AddChild({.at = {0, ceilingLevel}, .anchor = Anchor::Top});
  addScenery(ceiling, "thunder", 0, 720, 1);
  AddObstacle(ceiling, limitSize, {0, limitSize.y / 2});

  // Moved only after the last layer is in, since addScenery appends to the local list.
  flappy.widgets.scenery = std::move(scenery);
  flappy.widgets.hint = AddGestureHint(game.hud, {.at = {120, -90}}).GetObject();
  flappy.GetObject().Add<FlappyScore>(game, flappy, mainCamera);
  AddPlayArea(game).pressed.Connect(flappy, [&flappy](bool isDown) {
    if (isDown) flappy.Play();
  });
}

}  // namespace zib
