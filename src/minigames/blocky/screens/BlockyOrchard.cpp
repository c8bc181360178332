/*
 * Puts the catching game together from pictures, tuning and components. The pet and its basket
 * share one carrier, so that moving it moves both, while the items get a layer of their own. The
 * Blocky component comes last, because it takes the countdown, the pet, the basket and the
 * finished items.
 */
#include "minigames/blocky/screens/BlockyOrchard.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Particles.h"
#include "minigames/blocky/Blocky.h"
#include "minigames/parts/screens/GameKit.h"

namespace zib {
namespace {

constexpr float ground = -570;
constexpr float petHeight = 260;
// From the pet's feet.
constexpr Vec2 opening{0, 300};
constexpr Vec2 openingSize{150, 20};
constexpr std::array<Vec2, 5> heapPlaces{{{-24, 96}, {28, 98}, {-56, 82}, {58, 84}, {2, 82}}};

Basket& BuildBasket(MiniGame& game, Object& carrier, GamePet& pet, TouchArea& area) {
  // The opening hangs on the carrier and not on the wicker, so the squash of a bounce doesn't
  // change what is caught.
  carrier.AddChild({.name = std::string(BlockyScore::cap), .at = opening})
      .Add<Collider2D>(Collider2DDef{.size = openingSize});
  BasketWidgets widgets{.wicker = carrier.AddChild()};
  // Back, heap, front, in this order, so that the catches lie inside the basket.
  AddImage(*widgets.wicker, {.picture = game.Picture("Props/basketBack")});
  for (const Vec2 at : heapPlaces)
    widgets.heap.emplace_back(AddImage(*widgets.wicker, {.at = at, .size = Vec2{88}, .hidden = true}));
  AddImage(*widgets.wicker, {.picture = game.Picture("Props/basket")});
  // Basket divides by this speed, so it may not be zero.
  return carrier.Add<Basket>(pet, area, widgets, game.tuning["basketSpeed"].Positive());
}

void Sway(Object& object, Random& random) {
  constexpr float degrees = 16;
  object.rotation = -degrees;
  RotateTo(
      object, degrees,
      {.duration = random.Float(0.4f, 0.8f), .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
}

std::vector<Handle<BlockyScore>> BuildItems(MiniGame& game, Object& layer) {
  std::vector<Handle<BlockyScore>> items;
  for (const Data& record : game.tuning["items"].Items()) {
    const Prize prize(record);
    // A record with a count of 3 makes three items, each with the same prize.
    for (int left = record["count"].Int(1); left > 0; --left) {
      Object& item = layer.AddChild({.name = "Sprite - " + prize.name});
      // Only the picture sways, not the body, and its random times come from the effects'
      // generator, so they don't shift the draws of game.random.
      Sway(AddImage(item, {.picture = prize.Picture()}).GetObject(), game.scene.GetEngine().effectsRandom);
      RigidBody2D& body =
          item.Add<RigidBody2D>(Collider2DDef{.size = record["size"].Pair(), .isRound = true});
      items.emplace_back(item.Add<BlockyScore>(prize, body, game.random));
    }
  }
  return items;
}

void BuildHint(MiniGame& game, TouchArea& area) {
  constexpr float reach = 190;
  Object& hint =
      AddGestureHint(game.hud,
                     {.gesture = Gesture::Drag, .at = {-reach, ground + 90}, .travel = {2 * reach, 0}})
          .GetObject();
  area.pressed.Connect([&hint](bool /*isDown*/) { hint.Hide(); });
}

}  // namespace

void BuildBlockyOrchard(MiniGame& game) {
  game.scene.Shared<Physics2D>().gravity = {0, -game.tuning["gravity"].Positive()};
  AddImage(game.world, {.picture = game.Picture("Orchard")});
  game.world.AddChild().Add<Particles>("BlockyLeaves").Play();
  // Made before the carrier, though filled last, so that the items stay behind the pet and the
  // basket.
  Object& itemLayer = game.world.AddChild();
  Object& carrier = game.world.AddChild({.name = "blocky.basket", .at = {0, ground}});
  // On a tall screen, these two hide where the items come from and where they go.
  AddImage(game.world, {.picture = game.Picture("Canopy")});
  AddImage(game.world, {.picture = game.Picture("Hedge")});

  TouchArea& area = AddPlayArea(game);
  GamePet& pet = AddGamePet(game, carrier, {.height = petHeight, .pose = PetPose::Carry});
  Basket& basket = BuildBasket(game, carrier, pet, area);
  HideAtGameOver(game, carrier);
  BuildHint(game, area);
  game.world.Add<Blocky>(game, AddCountdown(game), pet, basket, BuildItems(game, itemLayer));
}

}  // namespace zib
