/*
 * Builds the hidden object behind each entry of the pools: a model, a solid floor if the piece is
 * part of the path, and then the components that make it act. Tags tie the parts together, since
 * TagOf names the model, the clip and most colliders alike. Floors are solid, while whatever is
 * hit or collected is a trigger that ray casts pass through.
 */
#include "minigames/escape/screens/PieceTemplates.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/space/Model3D.h"
#include "engine/space/Shadow3D.h"
#include "minigames/escape/Pieces.h"

namespace zib {
namespace {

constexpr std::array obstacles{"Crate", "Toadstool", "Boulder"};
constexpr std::array rocks{"Rock1", "Rock2", "Rock3"};
// What hurts is a little smaller than it looks, and low enough that every stretch can be run.
constexpr float harmSize = 1.1f;
constexpr float coinSize = 1.35f;
// The deep of a speed-down trap's mud: short enough to wade through before the fireball arrives.
constexpr Vec3 mudSize{1.6f, 0.06f, 1.6f};

// The index in the pool picks the variant in turn: obstacle 4 gives 4 % 3 = 1, a Toadstool. Other
// pieces use their tag as the model's name, so changing a tag changes the model that is asked for.
std::string ModelOf(Piece piece, std::size_t index) {
  switch (piece) {
    case Piece::Coin: return "Shared/Coin";
    case Piece::Obstacle: return std::string("Escape/") + obstacles[index % obstacles.size()];
    case Piece::Rock: return std::string("Escape/") + rocks[index % rocks.size()];
    default: return "Escape/" + TagOf(piece);
  }
}

Collider3D& AddTrigger(Object& object, std::string tag, Shape3D shape, Vec3 center = Vec3{0}) {
  // Hidden from casts, because the fireball's look ahead would otherwise take a trigger for the
  // next piece of the path and not jump.
  return object.Add<Collider3D>(Collider3DDef{.tag = std::move(tag),
                                              .shape = shape,
                                              .size = Vec3{harmSize},
                                              .center = center,
                                              .isTrigger = true,
                                              .isSeenByCasts = false});
}

void AddLoop(Object& object, Piece piece) {
  object.Add<ClipPlayer>("Escape", TagOf(piece)).playsWhenShown = true;
}

void AddBehaviour(EscapeManager& manager, Model3D& model, Piece piece) {
  Object& object = model.GetObject();
  switch (piece) {
    case Piece::LastGround:
      object.Add<LastGroundController>(model.Part("original").GetObject(),
                                       model.Part("highLight").GetObject());
      break;
    case Piece::SpeedDownTrap:
      // A thin patch on top of the floor, and the only part that carries the trap's own tag. It is
      // 1.6 wide on a piece of 2.8, so the rim counts as plain ground.
      object.Add<Collider3D>(
          Collider3DDef{.tag = TagOf(piece), .size = mudSize, .center = axis::up * groundSize});
      AddLoop(object, piece);
      break;
    case Piece::FireTrap:
    case Piece::IceTrap: AddLoop(object, piece); break;
    case Piece::ThornTrap: object.Add<ThornTrapController>(); break;
    case Piece::SawTrap:
      // Sits on the gear, so it travels with the blade. Its tag differs from the floor's SawTrap,
      // which keeps standing on the piece apart from touching the blade.
      AddTrigger(model.Part("gear").GetObject(), "Saw", Shape3D::Ball);
      object.Add<SawTrapController>(model.Part("gear"));
      break;
    case Piece::TorusTrap:
      AddLoop(object, piece);
      object.Add<TorusTrapController>(manager);
      break;
    case Piece::Bullet:
      AddTrigger(object, TagOf(piece), Shape3D::Ball);
      object.Add<BulletController>(manager);
      object.Add<Shadow3D>(Shadow3DDef{.size = {1.4f, 2}});
      break;
    case Piece::Obstacle:
      // Raised by half its height, 0.55, so that the box stands on the obstacle's origin.
      AddTrigger(object, TagOf(piece), Shape3D::Box, axis::up * harmSize / 2.f);
      object.Add<Shadow3D>(Shadow3DDef{.size = Vec2{2.6f}});
      break;
    case Piece::Coin:
      TransformOf(object).scale = Vec3{coinSize};
      // The trigger is added first and handed over, because the coin's controller listens to it
      // and switches it on and off.
      object.Add<EscapeCoinController>(manager, AddTrigger(object, TagOf(piece), Shape3D::Ball));
      object.Add<Shadow3D>(Shadow3DDef{.size = Vec2{1.2f}});
      break;
    default: break;
  }
}

}  // namespace

// A stair's floor is its lowest step: whatever comes down it is too quick to tread on the others.
void AddFloor(Object& object, Piece piece) {
  // The saw's extra length lies along x, as does its blade's travel, and the generator's yaw turns
  // x along the stretch. A stair's floor is 2.8 - 1 = 1.8 high, level with the top of the next
  // piece, which lies 1 lower.
  const Vec3 size{piece == Piece::SawTrap ? sawTrapSize : groundSize,
                  piece == Piece::Stair ? groundSize - stairDrop : groundSize, groundSize};
  // The floor of a speed-down trap passes for plain ground, since only its mud slows the runner.
  const std::string tag = TagOf(piece == Piece::SpeedDownTrap ? Piece::Ground : piece);
  object.Add<Collider3D>(Collider3DDef{.tag = tag, .size = size, .center = axis::up * size.y / 2.f});
}

Transform3D& BuildPiece(EscapeManager& manager, Piece piece, int index) {
  // Must start hidden, because the pools take an active object for one in use.
  Model3D& model = AddModel(manager.GetObject(), ModelOf(piece, index), {.hidden = true});
  if (IsPathStep(piece)) AddFloor(model.GetObject(), piece);
  AddBehaviour(manager, model, piece);
  return TransformOf(model);
}

}  // namespace zib
