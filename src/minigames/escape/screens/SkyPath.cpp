/*
 * Builds the escape's scene once and ties its parts to one EscapeManager: the pools of path
 * pieces, the camera, the runner and the fireball. The order in BuildSkyPath matters, because the
 * runner's controller takes the camera's, and the jump hint listens to manager.playerController,
 * which BuildRunner sets. From then on the parts built here talk through signals: a press makes
 * the runner tap, a jump hides the hint, and the fireball's waking lights its flames.
 */
#include "minigames/escape/screens/SkyPath.h"

#include "engine/animation/Tween.h"
#include "engine/space/Shadow3D.h"
#include "minigames/escape/EscapePlayerController.h"
#include "minigames/escape/FireBallController.h"
#include "minigames/escape/ObjectReseter.h"
#include "minigames/escape/screens/PieceTemplates.h"
#include "minigames/parts/screens/GameKit.h"
#include "minigames/parts/screens/Pet3D.h"

namespace zib {
namespace {

// The camera looks back at the runner, who comes down the screen to the right and to the left in turn.
constexpr Vec3 viewAngle{38, 225, 0};
constexpr float viewDistance = 70;
// The eye is 70 from the point it looks at, so the lens shows from 40 in front of that point to 60
// behind it. A change of viewDistance has to move both limits with it.
constexpr Lens lens{.fieldOfView = 20, .nearest = 30, .farthest = 130};
constexpr Vec3 firstLookAt{2, groundSize, 4.5f};
// From the middle of the screen to beyond the top of the tallest.
constexpr Vec3 recyclerPlace{-28, 0, -28};

constexpr float petScale = 1.5f;
constexpr Vec3 runnerSize{0.8f, 2.2f, 0.8f};
constexpr float fireBallSize = 2.1f;
// It rolls on a wider ball than is seen, which makes its longer jump reach across two gaps.
constexpr float fireBallFooting = 4.4f;
constexpr Vec2 hintPlace{0, -250};
// A jump made by then still lands on the run-up.
constexpr float jumpHintTime = 2;

// The rig stands at the point looked at, and the camera, the sky and the recycler are its
// children. Moving the rig therefore moves them all, and they keep their places in the view.
EscapeCameraController& BuildCamera(EscapeManager& manager) {
  Object& rig = AddObject3D(manager.game.world, {.at = firstLookAt}).GetObject();
  // Other islands float far below in the haze, always in view and clear of the fog, as the sun is.
  AddModel(rig, "Escape/Sky").look.takesFog = false;
  // Forward, turned by the view angle and taken 70 backwards, puts the eye on its own line of
  // sight, so the rig's origin stays in the middle of the screen.
  const Vec3 eye = FromEuler(viewAngle) * axis::forward * -viewDistance;
  manager.camera = AddObject3D(rig, {.at = eye, .rotation = viewAngle})
                       .GetObject()
                       .Add<Camera3D>(lens, Atmosphere::Read(manager.game.tuning["atmosphere"]));
  AddObject3D(rig, {.at = recyclerPlace}).GetObject().Add<ObjectReseter>(manager);
  return rig.Add<EscapeCameraController>(manager);
}

RunnerBody& BuildRunnerBody(MiniGame& game, Object& runner, const Collider3DDef& shape) {
  Model3D& pet = AddPet3D(game, runner, {.name = "game.pet", .scale = Vec3{petScale}});
  auto& rigid = runner.Add<RigidBody3D>(shape, RigidBody3DDef{.mass = 1.7f, .drag = 0.7f});
  // BuildRunner has already given this object a character controller of the same shape, so the
  // rigid body starts switched off and leaves the motion to it.
  rigid.SetEnabled(false);
  runner.Add<Shadow3D>(Shadow3DDef{.size = Vec2{1.9f}, .reach = 14});
  const auto machine = StateMachine::Load(game.scene.GetEngine().resources, "models/Escape/RunnerMachine");
  return runner.Add<RunnerBody>(
      game, RunnerParts{.model = pet,
                        .anim = pet.GetObject().Add<Animator>(machine, pet.GetObject()),
                        .rigid = rigid,
                        .knockedParticle = AddParticles3D(runner, "Knocked"),
                        .firedParticle = AddParticles3D(runner, "Fired"),
                        .freezingParticle = AddParticles3D(runner, "Freezing"),
                        .iceBlock = AddModel(runner, "Escape/IceBlock", {.hidden = true}).GetObject()});
}

void BuildRunner(EscapeManager& manager, const EscapeCameraController& camera) {
  MiniGame& game = manager.game;
  Object& runner = AddObject3D(game.world, {.at = axis::up * groundSize}).GetObject();
  // The centre is half the height up, 2.2 / 2 = 1.1, which puts the capsule's lowest point at the
  // object's origin. The origin can then stand right on the ground, at groundSize.
  const Collider3DDef shape{.tag = "Player",
                            .shape = Shape3D::Capsule,
                            .size = runnerSize,
                            .center = axis::up * runnerSize.y / 2.f,
                            .isSeenByCasts = false};
  auto& charControl = runner.Add<CharacterController>(shape);
  RunnerBody& body = BuildRunnerBody(game, runner, shape);
  Object& tutoClick =
      AddGestureHint(game.hud, {.name = "escape.turnHint", .at = hintPlace, .hidden = true}).GetObject();
  auto& player = runner.Add<EscapePlayerController>(manager, camera, charControl, body, tutoClick);
  // Only the press counts. The release comes with false and is dropped, so one touch makes one
  // tap.
  AddPlayArea(game).pressed.Connect(player, [&player](bool isDown) {
    if (isDown) player.Tap();
  });
  manager.playerController = player;
}

void BuildJumpHint(EscapeManager& manager) {
  Object& hint = AddGestureHint(manager.game.hud, {.at = hintPlace}).GetObject();
  // Whichever comes first, a jump or the two seconds, hides the hint. The other still calls Hide
  // later, on a hint that is already hidden.
  manager.playerController->jumped.Connect(hint, [&hint] { hint.Hide(); });
  manager.After("HideHint", jumpHintTime, [&hint] { hint.Hide(); });
}

void BuildFireBall(EscapeManager& manager) {
  // The origin is the middle of the seen ball, so it starts half a ball, 1.05, above the ground.
  const Vec3 start = axis::up * (groundSize + fireBallSize / 2);
  Object& object = AddObject3D(manager.game.world, {.at = start, .hidden = true}).GetObject();
  Model3D& model = AddModel(object, "Escape/FireBall");
  // The wide footing must touch the ground where the seen ball does. Its centre is raised by (4.4
  // - 2.1) / 2 = 1.15, so its bottom lies at 1.15 - 2.2 = -1.05, which is also the bottom of a
  // ball 2.1 across.
  auto& charControl = object.Add<CharacterController>(
      Collider3DDef{.size = Vec3{fireBallFooting},
                    .center = axis::up * (fireBallFooting - fireBallSize) / 2.f,
                    .isSeenByCasts = false});
  // A second collider, of the seen size, is what meets the runner. As a trigger it reports touches
  // without pushing, so the wide footing can carry the ball without making it catch from further
  // off.
  object.Add<Collider3D>(Collider3DDef{.tag = "FireBall",
                                       .shape = Shape3D::Ball,
                                       .size = Vec3{fireBallSize},
                                       .isTrigger = true,
                                       .isSeenByCasts = false});
  object.Add<Shadow3D>(Shadow3DDef{.size = Vec2{2.6f}, .reach = 12});
  Particles3D& flames = AddParticles3D(object, "FireBall");
  manager.fireBall = object.Add<FireBallController>(manager, charControl, model.Part("ball"));
  manager.fireBall->woke.Connect([&flames, &look = TransformOf(model)] {
    flames.Play();
    // The ball grows from nothing to its full size, overshooting a little on the way, as OutBack
    // does.
    Tween(look.GetObject(), TweenChannel::Scale, {.duration = 0.35f, .ease = Ease::OutBack},
          [&look](float t) { look.scale = Vec3{t}; });
  });
}

}  // namespace

void BuildSkyPath(MiniGame& game) {
  // LoaderGame::RewardVideo loads the scene again when this is set, so nothing here has to put the
  // path, the runner or the fireball back.
  game.frame.continuesByReload = true;
  auto& manager = game.world.AddChild().Add<EscapeManager>(game);
  manager.pools.Fill(manager.tuning.path.initialGround, [&manager](Piece piece, int index) -> Transform3D& {
    return BuildPiece(manager, piece, index);
  });
  // The start point comes from no pool, so it is given its floor here, the same as a Ground
  // piece's.
  manager.startPoint = AddModel(game.world, "Escape/StartPoint").GetObject();
  AddFloor(*manager.startPoint, Piece::Ground);
  BuildRunner(manager, BuildCamera(manager));
  BuildJumpHint(manager);
  BuildFireBall(manager);
}

}  // namespace zib
