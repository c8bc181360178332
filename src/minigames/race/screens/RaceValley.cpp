/*
 * Puts the race scene together once, then leaves it to run through signals. BuildRaceValley
 * creates the camera, the kart with its player controller, and the track; the other builders hang
 * the driver, the particles and the hints on them and connect to the player's signals. Those
 * handlers hold references to scene objects, so what they touch must live as long as the
 * connections do. The seat's parent doubles as state: once it is under the camera, the pet has
 * been thrown out.
 */
#include "minigames/race/screens/RaceValley.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics3D.h"
#include "engine/space/Particles3D.h"
#include "minigames/parts/screens/GameKit.h"
#include "minigames/parts/screens/Pet3D.h"
#include "minigames/race/RaceCameraController.h"
#include "minigames/race/screens/RaceRoad.h"

namespace zib {
namespace {

// A gain shown above the kart would hide the traffic.
constexpr Vec3 besideKart{3.6f, 0, -2};

Camera3D& BuildCamera(MiniGame& game) {
  const Data def = game.tuning["camera"];
  return AddObject3D(game.world, {.at = ReadVec3(def["at"]), .rotation = {def["pitch"].Float(), 0, 0}})
      .GetObject()
      .Add<Camera3D>(Lens{.fieldOfView = def["fieldOfView"].Positive()},
                     Atmosphere::Read(game.tuning["atmosphere"]));
}

// The crash throws the pet clear, and its balloons carry it along before the camera.
void FloatAway(Transform3D& seat, Camera3D& camera) {
  constexpr Vec3 beforeCamera{1.5f, 0.2f, 13};
  // The new parent comes before the tween, whose start values are read from the seat as this
  // leaves it. BuildDriver also asks for this parent to choose between floating and driving.
  seat.SetParent(camera.GetObject());
  // One tween moves both place and angles, so they arrive together. The start values are copied
  // into the function; the seat itself is held by reference.
  Tween(seat.GetObject(), TweenChannel::Position, {.duration = 0.9f, .ease = Ease::OutCubic},
        [&seat, beforeCamera, from = seat.position, angles = seat.rotation](float t) {
          seat.position = Mix(from, beforeCamera, t);
          seat.rotation = Mix(angles, Vec3{0, 195, 0}, t);
        });
}

void BuildDriver(MiniGame& game, Transform3D& seat, RacePlayerController& player, Camera3D& camera) {
  Model3D& pet = AddPet3D(game, seat.GetObject());
  AddModel(pet.Part("hips").GetObject(), "Race/Balloons", {.name = "balloons"});
  auto& clips = pet.GetObject().Add<ClipPlayer>("Race", "Drive");
  clips.playsWhenShown = true;
  // Each finished clip leads on to a resting one, so a lean or a cheer needs no code of its own to
  // return to driving.
  clips.finished.Connect(
      [&] { clips.Play(seat.GetObject().IsInside(camera.GetObject()) ? "Float" : "Drive"); });
  // Reads the turn through a pointer, so Turn() must already give one when the signal is raised. A
  // negative side leans left, zero or more leans right.
  player.turned.Connect([&] { clips.Play(player.Turn()->side < 0 ? "LeanLeft" : "LeanRight"); });
  player.coinTaken.Connect([&] { clips.Play("Cheer"); });
  player.playerDied.Connect([&] {
    // Must come before the clip: when "Eject" finishes, the seat has to be inside the camera
    // already, or the pet would go back to "Drive".
    FloatAway(seat, camera);
    clips.Play("Eject");
  });
  // The game-over panel brings a pet of its own.
  game.frame.ended.Connect([&seat](bool) { seat.GetObject().Hide(); });
}

void BuildEffects(MiniGame& game, Model3D& kart, RacePlayerController& player, Camera3D& camera) {
  Particles3D& exhaust = AddParticles3D(kart.GetObject(), "RaceExhaust");
  // The opposite rotation cancels the camera's tilt, so the lines run along the world's axes.
  // Negating works because BuildCamera sets a pitch alone: 20 degrees down is undone by -20, while
  // angles about several axes would not cancel this way.
  Particles3D& speedLines =
      AddParticles3D(camera.GetObject(), "RaceBoost", {.rotation = -TransformOf(camera).rotation});
  Particles3D& sparkle = AddParticles3D(kart.GetObject(), "Sparkle", {.at = {0, 2, 2}, .scale = Vec3{1.8f}});
  Particles3D& crash = AddParticles3D(kart.GetObject(), "RaceCrash");
  // The clip is tied to the part being shown, so the boost handler only has to switch the object
  // on and off.
  auto& flames = kart.Part("flames").GetObject().Add<ClipPlayer>("Race", "Flicker");
  flames.playsWhenShown = true;
  exhaust.Play();

  player.boosted.Connect([&](bool isOn) {
    flames.GetObject().SetActive(isOn);
    isOn ? speedLines.Play() : speedLines.Stop();
  });
  player.coinTaken.Connect([&] {
    sparkle.Play();
    // The place is taken from the kart at the moment of the coin and turned into a screen
    // position, since the kart moves and the gain is drawn flat.
    game.feedback.Float("+1", camera.ToScreen(TransformOf(kart).position + besideKart), Tone::Reward,
                        KitPicture("coin"));
  });
  player.carHit.Connect([&] {
    crash.Play();
    game.feedback.Mistake();
  });
  player.playerDied.Connect([&] { exhaust.Stop(); });
}

// First the swipes that steer, until one has been made; then, for a moment, the one that boosts.
void BuildHints(MiniGame& game, RacePlayerController& player) {
  constexpr float swipeTime = 1.05f;
  Object& hints = game.hud.AddChild();
  GestureHint& steer =
      AddGestureHint(hints, {.gesture = Gesture::Swipe, .at = {0, -450}, .travel = {220, 0}});
  // Flips the travel between 220 and -220 each time, so that one hint shows swipes to both sides.
  steer.Every("Reverse", swipeTime, swipeTime, [&steer] { steer.travel = -steer.travel; });
  GestureHint& boost = AddGestureHint(hints, {.name = "game.boostHint",
                                              .gesture = Gesture::Swipe,
                                              .at = {200, -480},
                                              .travel = {0, 280},
                                              .hidden = true});
  // The first turn moves the lesson on: the steering hint is destroyed and the boost hint, hidden
  // until now, takes its place.
  player.turned.Connect(steer, [&] {
    steer.GetObject().Destroy();
    boost.GetObject().Show();
    // Waits 3 * 1.05 = 3.15 seconds, then hides the parent of both hints.
    boost.After("Hide", 3 * swipeTime, [&hints] { hints.Hide(); });
  });
  // Uses alpha rather than hiding, because a boost can come before the first turn, and the turn's
  // handler calls Show.
  player.boosted.Connect([&](bool) { boost.GetObject().alpha = 0; });
  player.playerDied.Connect([&] { hints.Hide(); });
}

}  // namespace

void BuildRaceValley(MiniGame& game) {
  // Kept by the scene, so that the tuning outlives this function.
  const RaceTuning& tuning = game.scene.Keep<RaceTuning>(game.tuning);
  game.frame.continuesByReload = true;
  auto& manager =
      game.world.Add<RaceManager>(game, game.world.Add<AudioSource>("Race/engine", SoundDef{.loop = true}));
  game.scene.Shared<Physics3D>().gravity = tuning.gravity;
  Camera3D& camera = BuildCamera(game);
  Model3D& horizon = AddModel(game.world, "Race/Horizon");
  horizon.look.takesFog = false;

  // Before the traffic, so that it is the first to hear of a crash.
  Model3D& kart = AddModel(game.world, "Race/Kart");
  auto& player = kart.GetObject().Add<RacePlayerController>(game, tuning, manager,
                                                            AddCarBody(kart, RacePlayerController::tag));
  auto& follower =
      camera.GetObject().Add<RaceCameraController>(camera, player, manager, TransformOf(horizon));
  // The road and its pools are built as an argument, so they exist before the track that runs
  // them.
  auto& track =
      game.world.Add<RaceTrack>(tuning, game.random, TransformOf(camera), BuildRaceRoad(game, tuning));

  AddPlayArea(game).pressed.Connect([&player](bool isDown) { player.OnTouch(isDown); });
  track.reverseCarComing.Connect([&game] { game.sound.Play("horn"); });
  // The first of four handlers on this signal; the builders below add those of the driver, the
  // exhaust and the hints.
  player.playerDied.Connect([&] {
    manager.GameOver();
    follower.ShakeCamera();
  });
  BuildDriver(game, kart.Part("seat"), player, camera);
  BuildEffects(game, kart, player, camera);
  BuildHints(game, player);
}

}  // namespace zib
