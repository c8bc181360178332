/*
 * Builds the sea scene from back to front and ties its parts to one signal. The staircase, with
 * the stones and the pet as its children, sits in a view between the distant layers and the surf.
 * Each hop raises the player's jumped signal, on which the camera slides the staircase, the fliers
 * drift and the hints are checked anew. The tuning and the player are therefore built before
 * whatever reads or listens to them.
 */
#include "minigames/carrothop/screens/CarrotHopSea.h"

#include "minigames/carrothop/CarrotHopInputTouch.h"
#include "minigames/carrothop/CarrotHopMainCameraManager.h"
#include "minigames/carrothop/CarrotHopObstacleDestroyer.h"
#include "minigames/carrothop/CarrotHopParallaxSprite.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

constexpr Vec2 petPlace{-222, -110};
constexpr float horizon = -262;
// Both the place of the surf and, through seaDepth, the height at which the pet floats.
constexpr float waterline = -408;
constexpr float sceneryWidth = 960;

using Layers = std::vector<Handle<ScrollingLayer>>;

Layers BuildDistance(const MiniGame& game, Object& view) {
  // The auto& matters: with plain auto the layer would be returned by value.
  const auto add = [&](const std::string& name, float y, float width, float parallax, float speed) -> auto& {
    return AddScrollingLayer(view, {game.Picture("Scenery/" + name), {0, y}, {width, 0}, parallax, speed});
  };
  AddImage(view, {.picture = game.Picture("Sea")});
  // Braces are evaluated from left to right, so the layers join the view in the order written,
  // over the sea.
  return {add("clouds", 680, sceneryWidth, 0.2f, 50), add("clouds", 330, sceneryWidth, 0.12f, 60),
          add("islands", horizon - 14, sceneryWidth, 0.08f, 0),
          add("swell", -345, Display::width, 0.25f, -70)};
}

void BuildFliers(const MiniGame& game, Object& sky, CarrotHopPlayerManager& player, float animTime) {
  struct Flier {
    const char* picture;
    Vec2 at;
    float size;
  };
  // The size is also the flier's share of the pet's way: at 0.26, a hop of 100 units moves it 26.
  // The last two start far up and to the right, and come closer as the pet climbs.
  for (const Flier& flier : {Flier{"gulls", {-120, 190}, 0.45f}, Flier{"balloon", {90, 340}, 0.26f},
                             Flier{"gulls", {1300, 1300}, 0.4f}, Flier{"balloon", {2300, 1940}, 0.36f}}) {
    Object& object =
        AddImage(sky, {.picture = game.Picture("Props/") + flier.picture, .at = flier.at}).GetObject();
    object.scale = Vec2{flier.size};
    auto& sprite = object.Add<CarrotHopParallaxSprite>();
    player.jumped.Connect(sprite,
                          [&sprite, animTime](Vec2 distance) { sprite.OnPlayerJump(animTime, distance); });
  }
}

CarrotHopGameManager& BuildStaircase(MiniGame& game, const CarrotHopTuning& tuning, Object& stairs) {
  AddImage(stairs, {.picture = game.Picture("Props/shore")});
  std::vector<Handle<CarrotHopPlatformLogic>> pool;
  // The stones get no place here; the game manager deals them out in its OnCreate.
  for (int i = 0; i < CarrotHopGameManager::poolSize; ++i) {
    Object& stone =
        AddImage(stairs, {.picture = game.Picture(i % 2 ? "Props/stone2" : "Props/stone1")}).GetObject();
    Object& coins = AddImage(stone, {.picture = game.Picture("Props/coin")}).GetObject();
    Object& clock = AddImage(stone, {.picture = game.Picture("Props/clock")}).GetObject();
    auto& platform = stone.Add<CarrotHopPlatformLogic>(coins, clock);
    stone.Add<CarrotHopObstacleDestroyer>(platform);
    pool.emplace_back(platform);
  }
  return stairs.Add<CarrotHopGameManager>(tuning, game.random, std::move(pool));
}

HopperWidgets BuildHopper(const MiniGame& game, Object& hopper) {
  GamePet& pet = AddGamePet(game, hopper, {.at = {0, -4}, .height = 200});
  Image& ring = AddImage(
      hopper, {.picture = game.Picture("Props/ring"), .at = {0, 40}, .size = Vec2{154, 68}, .hidden = true});
  // -110 less -408 makes 298, the way from the pet's step down to the water.
  return {.pet = pet,
          .shadow = pet.rig.Part("shadow"),
          .ring = ring.GetObject(),
          .seaDepth = petPlace.y - waterline};
}

// It answers as the finger comes down: the release would be too late for a quick player.
void AddHopButton(MiniGame& game, CarrotHopInputTouch& input, Hop hop, const std::string& name, Vec2 at,
                  Tone tone) {
  Button& button = AddButton(
      game.hud,
      {.name = "hop." + name, .at = at, .size = {324, 156}, .tone = tone, .anchor = Anchor::Bottom});
  AddImage(button.Face(), {.picture = game.Picture("Props/" + name + "Hop"), .at = {0, 6}});
  button.sound = game.def.name + "/" + name + "Hop";
  // The signal also reports the release, which must not make a second hop.
  button.pressed.Connect([&input, hop](bool isDown) {
    if (isDown) input.Press(hop);
  });
}

void BuildControls(MiniGame& game, CarrotHopGameManager& gameManager, CarrotHopPlayerManager& player) {
  constexpr Vec2 left{-174, -544};
  constexpr Vec2 right{174, -544};
  constexpr Vec2 fingertip{70, 60};
  Object& hints = game.hud.AddChild({.anchor = Anchor::Bottom});
  auto& input = game.hud.Add<CarrotHopInputTouch>(
      game.state, gameManager, player,
      AddGestureHint(hints, {.name = "hop.smallHint", .at = left + fingertip}).GetObject(),
      AddGestureHint(hints, {.name = "hop.bigHint", .at = right + fingertip, .hidden = true}).GetObject());
  AddHopButton(game, input, Hop::Small, "small", left, Tone::Go);
  AddHopButton(game, input, Hop::Big, "big", right, Tone::Reward);
  // The input needs the hands and the buttons need the input, so the hands are made first and
  // attached again once the buttons are there.
  hints.SetParent(game.hud);
}

}  // namespace

void BuildCarrotHopSea(MiniGame& game) {
  // Kept by the scene, because the components hold references to it after this function returns.
  const auto& tuning = game.scene.Keep<CarrotHopTuning>(game.tuning);
  Object& view = game.world.AddChild();
  Layers layers = BuildDistance(game, view);
  Object& sky = view.AddChild();
  Object& stairs = view.AddChild({.at = petPlace});
  layers.emplace_back(AddScrollingLayer(
      view, {.picture = game.Picture("Scenery/surf"), .at = {0, waterline}, .parallax = 0.5f, .speed = 50}));

  TimeBar& timeBar = AddTimeBar(game, tuning.timeTotalGame);
  timeBar.level = tuning.level;
  CarrotHopGameManager& gameManager = BuildStaircase(game, tuning, stairs);
  Object& hopper = stairs.AddChild();
  HideAtGameOver(game, hopper);
  auto& player =
      hopper.Add<CarrotHopPlayerManager>(game, tuning, gameManager, timeBar, BuildHopper(game, hopper));
  // The camera copies the staircase's position as its focus, so the stairs must still be at
  // petPlace. It also takes over the layers, so the surf has to be among them by now.
  auto& camera = view.Add<CarrotHopMainCameraManager>(stairs, std::move(layers), tuning.animTime);
  player.jumped.Connect(camera, [&](Vec2) { camera.UpdatePos(tuning.PlaceOf(player.Step())); });
  BuildFliers(game, sky, player, tuning.animTime);
  BuildControls(game, gameManager, player);
}

}  // namespace zib
