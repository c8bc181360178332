/*
 * Builds the whole scene once and then leaves it to signals. BuildCandyJar makes the walls, the
 * ceiling, the candy templates and the widgets, hands them to the board, and adds the coach that
 * watches it. After that, presses go to the board, and the board and the bomb answer with signals
 * that ShowMoves and ShowDanger turn into sounds, effects and the pet's moods. The handlers keep
 * references, so what they refer to must live as long as the signals do.
 */
#include "minigames/connect/screens/CandyJar.h"

#include "engine/animation/Tween.h"
#include "minigames/connect/CandyCoach.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

using Board = BoardControllerLineLinkPhysic;

constexpr auto candyTemplate = "Candy/";
constexpr float candyWidth = 112;
// The jar's inside. Its walls go on above the rim, to keep in what a bomb throws.
constexpr Rect inside{{-311, -546}, {311, 1600}};
constexpr float rimHeight = 130;
constexpr Vec2 cloudAt{126, 404};
constexpr Vec2 petAt{-218, 200};
constexpr Vec2 petMouth = petAt + Vec2{0, 135};
// From this many seconds down, the pet is worried.
constexpr int hurry = 3;

std::string Prop(const MiniGame& game, const std::string& name) { return game.Picture("Props/" + name); }

// A floor and two sides, with the top left open for the candies to fall in.
void BuildWalls(Object& parent) {
  constexpr float thickness = 200;
  const auto addWall = [&](Vec2 at, Vec2 size) {
    parent.AddChild({.at = at}).Add<Collider2D>(Collider2DDef{.size = size, .isTrigger = false});
  };
  // From the middle of the inside to the middle of a wall. The inside is 622 wide, so a side wall
  // stands (622 + 200) / 2 = 411 from the middle and its inner face is at 311.
  const Vec2 reach = (inside.Size() + thickness) / 2.f;
  addWall(inside.Center() - Vec2{0, reach.y}, {2 * reach.x, thickness});
  for (const float side : {-1.f, 1.f})
    addWall(inside.Center() + Vec2{side * reach.x, 0}, {thickness, 2 * reach.y});
}

CandyWidgets BuildCandyLook(const MiniGame& game, Object& candy, const std::string& kind) {
  Object& look = AddImage(candy, {.picture = Prop(game, kind)}).GetObject();
  // The gloss is the parent of the bomb and the clock, so turning this one object back against the
  // candy's roll keeps all three level.
  Object& upright = AddImage(look, {.picture = Prop(game, "gloss")}).GetObject();
  Object& clock = upright.AddChild({.name = "candy.clock", .hidden = true});
  AddImage(clock, {.name = "halo", .picture = Prop(game, "halo"), .color = palette::Main(Tone::Warning)});
  Object& dial = AddImage(clock, {.name = "dial", .picture = Prop(game, "clock")}).GetObject();
  // Small enough to leave the candy's kind in sight.
  dial.scale = Vec2{0.88f};
  return {
      .look = look.Add<ClipPlayer>(game.def.name, "Candy_Destroy"),
      .upright = upright,
      .bomb = AddImage(upright, {.name = "Bomb", .picture = Prop(game, "bomb"), .hidden = true}).GetObject(),
      .clock = clock.Add<ClipPlayer>(game.def.name, "Candy_GameOver"),
      .timer = AddLabel(dial, {.name = "candy.timer", .box = {54, 56}, .style = {.size = 42}})};
}

BoardDef AddCandyTemplates(MiniGame& game, const ConnectTuning& tuning, CeilAndFloorControls& bomb) {
  // This runs later, whenever a candy is made, so tuning and bomb must outlive the call that adds
  // the template.
  game.scene.AddTemplate(candyTemplate, [&](Object& candy, std::string_view kind) {
    // Tossed to the left, since the cloud hangs over the right of the jar.
    bomb.ActivateBelowCeil(candy.Add<RigidBody2D>(
        Collider2DDef{
            .size = Vec2{candyWidth}, .isRound = true, .friction = tuning.friction, .bounce = tuning.bounce},
        RigidBody2DDef{.velocity = {game.random.Float(-260, -20), -300},
                       .gravityScale = tuning.gravityScale,
                       .angularDrag = 4}));
    // The kind's place in the full list, which stays the same whichever kinds are drawn for this
    // game. A name that is not in the list would get the list's length.
    candy.Add<Candy>(BuildCandyLook(game, candy, std::string(kind))).element =
        static_cast<int>(std::ranges::find(tuning.kinds, kind) - tuning.kinds.begin());
  });
  BoardDef def{.matchCount = tuning.matchCount};
  for (const std::string& kind : tuning.kinds) def.nodePrototypes.push_back(candyTemplate + kind);
  // Kinds are struck out at random until enough are gone: with 7 kinds and 5 in play, two go.
  // Removing them, rather than picking five, means that none can be drawn twice.
  while (std::ssize(def.nodePrototypes) > tuning.kindsInPlay)
    def.nodePrototypes.erase(def.nodePrototypes.begin() + game.random.Int(0, std::ssize(def.nodePrototypes)));
  return def;
}

ChainView& AddChainView(const MiniGame& game, Object& holder) {
  // A parent for each sort of picture, so that they are layered by sort and not by the piece they
  // belong to.
  Object& rings = holder.AddChild();
  Object& links = holder.AddChild();
  Object& knots = holder.AddChild();
  // Called again as chains grow longer, after this function has returned. It may refer to the
  // three scene objects, but not to a local value.
  return holder.Add<ChainView>([&] {
    return Highlight{.ring = AddImage(rings, {.picture = Prop(game, "halo")}).GetObject(),
                     .knot = AddImage(knots, {.picture = Prop(game, "knot")}).GetObject(),
                     .link = AddImage(links, {.picture = Prop(game, "link"), .size = Vec2{30}})};
  });
}

// What is left of a cleared candy flies in an arc to the pet, who eats it.
void FeedPet(const MiniGame& game, GamePet& pet, const Object& candy) {
  // Copied, because the flight goes on after the candy itself may be gone.
  const Vec2 from = candy.position;
  Object& treat = AddImage(game.world, {.picture = Prop(game, candy.name), .at = from}).GetObject();
  const auto eat = [&treat, &pet] {
    treat.Destroy();
    pet.React(PetReaction::Happy);
  };
  Tween(treat, TweenChannel::Position, {.duration = 0.55f, .onComplete = eat}, [&treat, from](float t) {
    // The sine is 0 at both ends and 1 halfway, so the treat starts at the candy, is carried 84
    // right and 156 up from the straight line at t = 0.5, and still ends at the mouth.
    treat.position = Mix(from, petMouth, t) + Vec2{84, 156} * std::sin(pi * t);
    treat.scale = Vec2{Mix(0.7f, 0.3f, t)};
    treat.rotation = 400 * t;
  });
}

void ShowMoves(MiniGame& game, Board& board, GamePet& pet) {
  board.cleared.Connect([&](Candy& candy) {
    const Vec2 at = candy.GetObject().WorldPosition();
    game.feedback.Burst(at, "CandyPop");
    if (candy.widgets.bomb->IsActive()) game.feedback.Burst(at, "CandyBlast");
    // This needs the board to go on naming the candy as its TimerCandy until cleared has been
    // raised.
    if (&candy == board.TimerCandy().Get()) game.sound.Bonus();
    FeedPet(game, pet, candy.GetObject());
  });
  board.refused.Connect([&](const Nodes& chain) {
    for (const Handle<Node>& node : chain) Candy::Of(*node).widgets.look->Play("Candy_Refused");
    game.sound.Play("short");
  });
}

void ShowDanger(MiniGame& game, Board& board, CeilAndFloorControls& bomb, GamePet& pet) {
  bomb.blown.Connect([&] {
    game.sound.Play("bomb");
    Shake(game.world, {0, 16});
    pet.React(PetReaction::Land);
  });
  board.ticked.Connect([&](int left) {
    // At 4 or more nothing changes; at 3, 2 and 1 the pet thinks, and at 0 it is dizzy and the
    // mistake is shown.
    if (left > hurry) return;
    pet.SetPose(left > 0 ? PetPose::Think : PetPose::Dizzy);
    if (left == 0) game.feedback.Mistake();
  });
  board.timerStopped.Connect([&] { pet.SetPose(PetPose::Idle); });
}

}  // namespace

void BuildCandyJar(MiniGame& game) {
  // Kept by the scene, since the board, the coach and the candy template go on using it after this
  // function returns.
  const ConnectTuning& tuning = game.scene.Keep<ConnectTuning>(game.tuning);
  Object& world = game.world;
  game.scene.Shared<Physics2D>().SetSpace(world);
  AddImage(world, {.picture = game.Picture("Land")});
  GamePet& pet = AddGamePet(game, world, {.at = petAt, .height = 280, .hasShadow = false});
  HideAtGameOver(game, pet.GetObject());
  BuildWalls(world);
  // It reaches from 384 to 424 in height and past both walls of the jar. Candies start inside it,
  // at 394, and so have to leave it before they turn solid.
  Collider2D& ceil = world.AddChild({.at = cloudAt})
                         .Add<Collider2D>(Collider2DDef{.size = {900, 40}, .isSeenByCasts = false});
  auto& bomb = world.Add<CeilAndFloorControls>(ceil, tuning.blowForceX, tuning.blowForceY);

  Object& candies = world.AddChild();
  AddImage(world, {.picture = Prop(game, "rim"), .at = {0, rimHeight}});
  ChainView& ghost = AddChainView(game, world.AddChild());
  ghost.GetObject().alpha = 0.75f;
  JarWidgets widgets{.bomb = bomb, .highlights = AddChainView(game, world.AddChild())};
  auto& cloud = AddImage(world, {.picture = Prop(game, "cloud"), .at = cloudAt})
                    .GetObject()
                    .Add<ClipPlayer>(game.def.name, "Cloud_Puff");
  // From -29 to 216 across the jar. A candy is 56 from middle to edge, so even the rightmost
  // reaches 272 and clears the wall at 311.
  for (const float x : {-155.f, -130.f, -70.f, 0.f, 90.f})
    widgets.nodeDropPoints.push_back(cloudAt + Vec2{x, -10});
  TouchArea& area = AddPlayArea(game);
  Object& hand =
      AddGestureHint(world, {.name = "candy.hint", .gesture = Gesture::Hold, .hidden = true}).GetObject();
  widgets.timeOut = AddTimeOutNotice(game);
  // Clear of the pet, and of the jar where the clock rings.
  widgets.timeOut->position = {cloudAt.x - 20, rimHeight + 130};

  // The widgets are moved away here, so they must be complete by now. The coach comes after, as it
  // needs the finished board.
  Board& board = candies.Add<Board>(game, tuning, AddCandyTemplates(game, tuning, bomb), std::move(widgets));
  world.Add<CandyCoach>(game.frame, tuning, board, bomb, hand, ghost);
  area.pressed.Connect([&board](bool isDown) { isDown ? board.Press() : board.Release(); });
  board.dropped.Connect([&cloud] { cloud.Play(); });
  ShowMoves(game, board, pet);
  ShowDanger(game, board, bomb, pet);
}

}  // namespace zib
