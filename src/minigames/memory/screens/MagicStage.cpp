/*
 * Builds the memory stage and connects it to its manager. `BuildMagicStage` places the scenery,
 * the hat, the pet and the lives bar, and gathers in `widgets` what the manager has to update. The
 * generator holds `BuildBlock` as a callback, so tiles are made when it asks for them and not
 * here. A press goes from a tile's touch area to its block's `clicked`, and the manager's `won`
 * comes back to set off the hat.
 */
#include "minigames/memory/screens/MagicStage.h"

#include "engine/render/Particles.h"
#include "minigames/memory/MemoryGameManager.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

constexpr Vec2 boardCenter{0, 84};
constexpr Vec2 petFeet{0, -580};
constexpr Vec2 hatBase{-218, -556};

// Cover and face hang from one card, and the face starts hidden. The touch area sits on the tile
// itself, so its size follows `reach` and not the pictures.
MemoryBlock& BuildBlock(MiniGame& game, Object& tile, bool isWhite, float reach) {
  Object& look = tile.AddChild({.name = "look"});
  Object& card = look.AddChild();
  Object& cover = AddImage(card, {.picture = game.Picture("Props/cover")}).GetObject();
  Object& face = card.AddChild({.hidden = true});
  face.Add<Image>(game.Picture(isWhite ? "Props/found" : "Props/empty"));
  if (isWhite) AddImage(face, {.name = "pet", .picture = "Atlas/Frame/pet", .at = {0, -8}});

  auto& answerAnims = tile.Add<ClipPlayer>("Memory", "Memory_Good");
  auto& block = tile.Add<MemoryBlock>(isWhite, MemoryBlockWidgets{card, cover, face, answerAnims});
  auto& area = tile.Add<TouchArea>(TouchAreaDef{.size = Vec2{reach}});
  // `block` names a component of this same tile and not a local copy, so the handler may keep the
  // reference after this function returns.
  area.pressed.Connect(WhenDown([&block] { block.clicked.Raise(); }));
  return block;
}

void BuildLives(MiniGame& game, MemoryWidgets& widgets) {
  Object& holder = game.hud.AddChild({.at = {0, 480}});
  AddPill(holder, {24, 0}, {356, 44}, palette::white);
  widgets.livesValue =
      AddProgressBar(holder, {.at = {34, 0}, .size = {322, 30}, .color = palette::Main(Tone::Warning)});
  Object& heart = AddImage(holder, {.picture = game.Picture("Props/heart"), .at = {-166, 0}}).GetObject();
  widgets.livesCount = AddLabel(
      heart, {.name = "memory.lives", .at = {0, 3}, .box = {56, 52}, .style = TextOn(Tone::Warning, 42)});
}

void Celebrate(MiniGame& game, Object& hat) {
  game.sound.Play("levelUp");
  // Starts 120 above the hat's base; the clip played next is the one that `BuildHat` adds to this
  // very object.
  game.feedback.Burst(hat.WorldPosition() + Vec2{0, 120}, "MagicHat");
  hat.Get<ClipPlayer>()->Play();
}

Object& BuildHat(MiniGame& game) {
  Object& hat = game.world.AddChild({.at = hatBase});
  AddImage(hat, {.picture = game.Picture("Props/hatBack")});
  Object& opening = hat.AddChild();
  // The clip is set on the rabbit's own parent, so that it cuts the rabbit and leaves the two hat
  // pictures whole.
  opening.clip = Rect{{-100, 100}, {100, 320}};
  AddImage(opening, {.name = "rabbit", .picture = game.Picture("Props/rabbit"), .at = {0, 80}});
  AddImage(hat, {.picture = game.Picture("Props/hat")});
  hat.Add<ClipPlayer>("Memory", "Rabbit");
  return hat;
}

}  // namespace

void BuildMagicStage(MiniGame& game) {
  AddImage(game.world, {.picture = game.Picture("Stage")});
  game.world.AddChild().Add<Particles>("StageTwinkle").Play();
  // Mirrors the hat's place: x is 218 instead of -218, at the same height.
  AddImage(game.world, {.picture = game.Picture("Props/ball"), .at = {-hatBase.x, hatBase.y}});
  Object& hat = BuildHat(game);
  MemoryWidgets widgets{.pet = AddGamePet(game, game.world, {.at = petFeet, .height = 300})};
  // `std::bind_front` stores its arguments by value, so `std::ref` is what makes the callback work
  // on this game.
  auto& generator = game.world.AddChild({.at = boardCenter})
                        .Add<MemoryBlockGenerator>(game.random, std::bind_front(BuildBlock, std::ref(game)));
  HideAtGameOver(game, widgets.pet->GetObject());

  BuildLives(game, widgets);
  widgets.tuto = AddGestureHint(game.hud, {.hidden = true}).GetObject();
  // Comes after the lives and the hint, so that the manager is handed `widgets` with those fields
  // filled.
  game.world.Add<MemoryGameManager>(game, generator, widgets).won.Connect([&game, &hat] {
    Celebrate(game, hat);
  });
}

}  // namespace zib
