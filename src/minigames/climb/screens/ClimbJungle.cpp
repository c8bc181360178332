/*
 * Assembles the climbing scene and connects it to the `Climb` component. The jungle hangs directly
 * in the world, while trunk, fronds and pet share a zoomed stage under a camera object that
 * `Climb` moves. Touch zones and the hint go on the HUD. The scrolling layers, the jungle among
 * them, are handed to `TrunkView`, which drives them from the height climbed.
 */
#include "minigames/climb/screens/ClimbJungle.h"

#include "engine/animation/Tween.h"
#include "minigames/climb/Climb.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

constexpr float zoom = 1.2f;
// Where the pet's middle is on the screen.
constexpr Vec2 petPlace{0, -300};
constexpr float petHeight = 196;
constexpr Vec2 feet{0, -92};

ScrollingLayer& AddFronds(MiniGame& game, Object& stage, Side side) {
  constexpr float period = 760;
  // Divided by `zoom` because the stage scales it up again, which puts the edge at the screen's
  // border. The sign also applies to y: 190 on the right and -190 on the left, half a period
  // apart, so the two sides do not line up.
  Object& edge = stage.AddChild({.at = Vec2{Display::width / 2 / zoom, period / 4} * Sign(side)});
  edge.scale.x = -Sign(side);
  return AddScrollingLayer(
      edge, {.picture = game.Picture("Props/fronds"), .period = {0, period}, .parallax = 0.45f});
}

// The branch is drawn on the right, and the shoot with its pick-up across from it.
SegmentWidgets BuildSegment(MiniGame& game, Object& tree) {
  // At x = -172, opposite the branch. Mirroring the root for a left branch brings it to 172.
  constexpr Vec2 bonusPlace{-(Climber::grip + 32), -6};
  Object& root = tree.AddChild();
  const SegmentWidgets segment{
      .root = root,
      .branch = AddImage(root, {.picture = game.Picture("Props/branch")}).GetObject(),
      .shoot = AddImage(root, {.picture = game.Picture("Props/shoot")}).GetObject(),
      .bonus = AddImage(root, {.at = bonusPlace, .hidden = true})};
  segment.shoot->scale.x = -1;
  // Bobs for as long as the segment exists. `TrunkView::Show` moves the root instead, so the two
  // do not clash.
  MoveTo(segment.bonus->GetObject(), bonusPlace + Vec2{0, 12},
         {.duration = 0.6f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
  return segment;
}

TrunkView& BuildTrunk(MiniGame& game, Object& stage, ScrollingLayer& jungle) {
  TrunkWidgets widgets{
      .layers = {jungle, AddFronds(game, stage, Side::Left), AddFronds(game, stage, Side::Right)}};
  // Segments, trunk picture and floor are added as children of the stage in this order; the pet's
  // holder follows in `BuildClimber`.
  widgets.tree = stage.AddChild();
  widgets.layers.emplace_back(
      AddScrollingLayer(stage, {.picture = game.Picture("Trunk"), .period = {0, 600}}));
  widgets.floor = stage.AddChild();
  AddImage(*widgets.floor, {.picture = game.Picture("Floor"), .at = feet});
  // Makes 5 + 8 + 1 = 14 segments; the index itself is not used. `TrunkView::At` wraps heights by
  // this count, so with fewer of them a segment still in view would be taken for a new one.
  for (int i = -TrunkView::below; i <= TrunkView::above; ++i)
    widgets.trees.push_back(BuildSegment(game, *widgets.tree));
  return stage.Add<TrunkView>(widgets);
}

Climber BuildClimber(MiniGame& game, Object& stage) {
  // The pet hangs from its middle by the offset of its feet, so leaning and stretching turn about
  // its body and not about the ground.
  Object& holder = stage.AddChild();
  Particles& leaves = holder.AddChild({.at = feet / 2.f}).Add<Particles>("ClimbLeaves");
  return {holder, AddGamePet(game, holder, {.at = feet, .height = petHeight}), leaves};
}

void AddInputZone(Object& zones, std::string name, Side side, std::function<void()> step) {
  // Each zone is half a screen wide and centred a quarter off the middle, so the two meet there
  // without overlapping.
  zones.AddChild({.name = std::move(name), .at = {Display::width / 4 * Sign(side), 0}})
      .Add<TouchArea>(TouchAreaDef{.size = {Display::width / 2, Display::greatestHeight}})
      .pressed.Connect(WhenDown(std::move(step)));
}

}  // namespace

void BuildClimbJungle(MiniGame& game) {
  ScrollingLayer& jungle = AddScrollingLayer(
      game.world, {.picture = game.Picture("Jungle"), .period = {0, 900}, .parallax = 0.2f});
  Object& camera = game.world.AddChild();
  Object& stage = camera.AddChild({.at = petPlace});
  stage.scale = Vec2{zoom};
  TrunkView& view = BuildTrunk(game, stage, jungle);
  const Climber player = BuildClimber(game, stage);

  // Created before the hint but filled last, as the zones' callbacks need the finished `climb`.
  Object& zones = game.hud.AddChild();
  // Placed on the right; `Climb::ShowTuto` moves it to the side it asks for.
  Object& hint = AddGestureHint(game.hud, {.at = {Display::width / 4, -460}}).GetObject();
  Climb& climb = game.world.Add<Climb>(game, AddCountdown(game), player, view, camera, hint);
  AddInputZone(zones, "climb.left", Side::Left, [&climb] { climb.Left(); });
  AddInputZone(zones, "climb.right", Side::Right, [&climb] { climb.Right(); });
}

}  // namespace zib
