/*
 * Builds the stick bridge's scene and joins its parts. Touches go through `NinjaStickOnClick` to
 * the stick, the laid stick sends the pet walking, and the pet's signals rearm the touch and move
 * the background. Stands, stick and pet hang from one `course`, so their x positions can be
 * compared directly.
 */
#include "minigames/ninjastick/screens/BambooPeaks.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "minigames/ninjastick/NinjaStickOnClick.h"
#include "minigames/ninjastick/NinjaStickPlayerController.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

// The top of every stand.
constexpr float ground = -190;
constexpr int standLooks = 3;
// As they are drawn.
constexpr float drawnStandWidth = 180;
constexpr float caneLength = 1100;

ScrollingLayer& BuildBackground(MiniGame& game) {
  AddImage(game.world, {.picture = game.Picture("Sky")});
  Object& lanterns = game.world.AddChild();
  lanterns.Add<Particles>("SkyLanterns").Play();
  return AddScrollingLayer(game.world, {.picture = game.Picture("Peaks")});
}

void BuildForeground(MiniGame& game) {
  AddScrollingLayer(game.world.AddChild({.anchor = Anchor::Bottom}),
                    {.picture = game.Picture("Mist"), .at = {0, -640}, .speed = 14});
}

void BuildBough(MiniGame& game) {
  Object& bough = game.world.AddChild({.at = {-380, 520}, .anchor = Anchor::Top});
  bough.Add<Image>(game.Picture("Props/bough"));
  RotateTo(bough, 3, {.duration = 2.6f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
}

Object& BuildStand(MiniGame& game, Object& parent, float width) {
  // Drawn from the effects' generator, so that the choice of a picture takes no number from
  // `game.random`, which places and sizes the stands.
  const int look = parent.GetScene().GetEngine().effectsRandom.Int(0, standLooks) + 1;
  Object& stand = parent.AddChild();
  Object& rock = stand.AddChild();
  // Stretches the rock and its mark alone: a stand 90 wide gets a scale of 0.5. The coins hang
  // from the stand itself and keep their shape.
  rock.scale.x = width / drawnStandWidth;
  AddImage(rock, {.picture = game.Picture(fmt::format("Props/stand{}", look))});
  AddImage(rock, {.picture = game.Picture("Props/mark")});

  Object& coins = stand.AddChild({.name = "Coins", .at = {0, -82}});
  AddImage(coins, {.name = "coin", .picture = game.Picture("Props/coin")});
  // As wide as the perfect middle, 18 on a stand of 90. The pet's own collider is 80 wide and can
  // touch it from beside the mark, so a touch does not pay by itself: the player's `isPerfect`
  // decides.
  coins.Add<Collider2D>(Collider2DDef{.size = {width * perfectShare, 200}});
  coins.Add<ClipPlayer>("NinjaStick", "NinjaStick_Coins");
  return stand;
}

NinjaStickStickController& BuildStick(MiniGame& game, const NinjaStickTuning& tuning, Object& parent) {
  Object& pivot = parent.AddChild({.at = {tuning.PivotX(), 0}});
  Image& cane = AddImage(pivot, {.picture = game.Picture("Props/cane")});
  // Turns the cane, which is drawn tip down, so that the tip points up. The fill then starts at
  // the tip, as `SetLength` expects.
  cane.GetObject().scale.y = -1;
  cane.fill = Image::Fill::FromBottom;
  return pivot.Add<NinjaStickStickController>(game.sound, tuning.growth, cane, caneLength);
}

// A ghost of the stick grows while the hand is down, and falls when it lifts.
Object& BuildHint(MiniGame& game, const NinjaStickTuning& tuning) {
  // Handed to `NinjaStickOnClick`, which hides hand and ghost together at a press that it accepts.
  Object& hint = game.hud.AddChild();
  AddGestureHint(hint, {.gesture = Gesture::Hold, .at = {60, 170}});
  Object& ghost = hint.AddChild({.at = {tuning.PivotX(), ground}});
  AddImage(ghost, {.name = "ghost", .picture = game.Picture("Props/ghost")});
  ghost.Add<ClipPlayer>("NinjaStick", "Hint").playsWhenShown = true;
  return hint;
}

void Drift(ScrollingLayer& background) {
  constexpr float distance = 36;
  Tween(background.GetObject(), TweenChannel::Other, {.duration = 1, .ease = Ease::InOutSine},
        [&background, done = 0.f](float t) mutable {
          // Scrolls by what `t` has gained since the last call, so the drift adds to the layer's
          // travel instead of replacing it. From 0.25 to 0.5 it moves 9 of the 36 units.
          background.ScrollBy(distance * (t - std::exchange(done, t)));
        });
}

}  // namespace

void BuildBambooPeaks(MiniGame& game) {
  const NinjaStickTuning tuning(game.tuning);
  ScrollingLayer& background = BuildBackground(game);
  BuildBough(game);

  Object& course = game.world.AddChild({.at = {0, ground}});
  Object& stands = course.AddChild();
  // The stands are built later, from the spawner's `OnStart` and its moves. The lambda therefore
  // refers to the game and the scene's object, and the spawner keeps its own copy of the local
  // `tuning`.
  auto& spawner = stands.Add<NinjaStickStandSpawner>(
      game, tuning, [&game, &stands](float width) -> Object& { return BuildStand(game, stands, width); });
  NinjaStickStickController& stick = BuildStick(game, tuning, course);
  // This place becomes the controller's `originalPos`, to which the pet returns after a landing or
  // a continue.
  GamePet& pet = AddGamePet(game, course, {.at = {tuning.StartX(), 0}, .height = 160, .hasShadow = false});
  // The controller looks this collider up on the pet's object in `OnStart` and connects to it, so
  // it has to be there by then.
  pet.GetObject().Add<Collider2D>(Collider2DDef{.size = Vec2{80}});
  auto& player = pet.GetObject().Add<NinjaStickPlayerController>(game, pet, stick, spawner);
  BuildForeground(game);

  auto& onClick = game.hud.Add<NinjaStickOnClick>(stick, BuildHint(game, tuning));
  AddPlayArea(game).pressed.Connect(
      [&onClick](bool isDown) { isDown ? onClick.Press() : onClick.Release(); });
  player.returning.Connect([&onClick] { onClick.Rearm(); });
  player.setOff.Connect([&background] { Drift(background); });
}

}  // namespace zib
