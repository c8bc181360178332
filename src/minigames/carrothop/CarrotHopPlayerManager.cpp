/*
 * Moves the pet from step to step through three states: Ready, Hopping and Fallen. A hop changes
 * the step at once and tells its listeners, then a tween carries the pet there, and only its end
 * decides between a landing and a fall. Continue leads back to Ready on the next standing
 * platform.
 */
#include "minigames/carrothop/CarrotHopPlayerManager.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float offerDelay = 0.5f;
constexpr float plungeTime = 0.25f;
constexpr float plungeDepth = 200;
constexpr float surfaceTime = 0.5f;
constexpr Vec2 overhead{20, 230};
// The landings climb the scale, over and over.
constexpr std::array landingPitches{1.f, 9.f / 8, 5.f / 4, 3.f / 2, 5.f / 3,
                                    2.f, 5.f / 3, 3.f / 2, 5.f / 4, 9.f / 8};

// Up past the landing in the first half of the time, and straight down onto it in the second.
Vec2 AlongHop(Vec2 from, Vec2 to, float jumpHeight, float t) {
  // From 0 to 50 with a jump height of 100, the top is 150: a quarter of the way through, y is
  // 112.5, and at three quarters it is 100.
  const float top = to.y + jumpHeight;
  const float y = t < 0.5f ? Mix(from.y, top, Eased(Ease::OutQuad, 2 * t)) : Mix(top, to.y, 2 * t - 1);
  return {Mix(from.x, to.x, Eased(Ease::OutQuad, t)), y};
}

}  // namespace

void CarrotHopPlayerManager::OnStart() {
  game.frame.continued.Connect(*this, [this] { Continue(); });
  timeBar.timedOut.Connect(*this, [this] {
    if (state == State::Ready) widgets.pet->SetPose(PetPose::Dizzy);
  });
}

void CarrotHopPlayerManager::DoMove(Hop hop) {
  if (state != State::Ready) return;
  state = State::Hopping;
  // The shore, step 0, has no platform, so there may be nothing to drop.
  if (CarrotHopPlatformLogic* platform = gameManager.PlatformAt(step)) platform->DoMove();
  GoTo(step + static_cast<int>(hop));
  widgets.pet->SetPose(PetPose::Jump);
  widgets.shadow->Hide();
  // The tween may call PickUp on many frames, but Collect empties the platform the first time. In
  // a small hop the stone behind is already falling, so it isn't found.
  Tween(GetObject(), TweenChannel::Position,
        {.duration = tuning.animTime, .onComplete = [this] { CheckIfOnPlatform(); }},
        [this, from = GetObject().position](float t) {
          GetObject().position = AlongHop(from, tuning.PlaceOf(step), tuning.jumpHeight, t);
          // A big hop passes through whatever hovers over the stone in between.
          if (GetObject().position.x >= tuning.PlaceOf(step - 1).x) PickUp(step - 1);
        });
}

void CarrotHopPlayerManager::GoTo(int newStep) {
  // The new step is stored before the signal goes out, because listeners ask for Step().
  const int lastStep = std::exchange(step, newStep);
  jumped.Raise(tuning.PlaceOf(step - lastStep));
}

void CarrotHopPlayerManager::CheckIfOnPlatform() {
  if (!gameManager.PlatformAt(step)) return LaunchGameOver();
  // Read before the score grows: a score of 12 plays the third pitch, 5/4.
  game.sound.Play("land", {.pitch = landingPitches[game.frame.CurrentScore() % landingPitches.size()]});
  game.frame.Score(1);
  game.feedback.Burst(GetObject().WorldPosition(), "CarrotHopLanding");
  Stand();
}

void CarrotHopPlayerManager::Stand() {
  state = State::Ready;
  widgets.shadow->Show();
  widgets.pet->SetPose(PetPose::Idle);
  widgets.pet->React(PickUp(step) ? PetReaction::Happy : PetReaction::Land);
}

bool CarrotHopPlayerManager::PickUp(int fromStep) {
  CarrotHopPlatformLogic* platform = gameManager.PlatformAt(fromStep);
  const Pickup pickup = platform ? platform->Collect() : Pickup::None;
  if (pickup == Pickup::None) return false;

  const Vec2 at = GetObject().WorldPosition() + overhead;
  game.sound.Coins();
  game.feedback.Burst(at);
  if (pickup == Pickup::Coins) {
    game.frame.CoinsBonus();
    game.feedback.Coins(LoaderGame::bonusCoins, at);
  } else {
    timeBar.Add(tuning.clockRefill);
    game.feedback.Seconds(timeBar.SecondsIn(tuning.clockRefill), at);
  }
  return true;
}

void CarrotHopPlayerManager::LaunchGameOver() {
  state = State::Fallen;
  widgets.pet->SetPose(PetPose::Fall);
  game.sound.Fall();
  game.feedback.Mistake();
  game.frame.ContinueMenuAfter(offerDelay);
  // Dives below the water by the plunge depth. Splash puts its burst that far up and then lifts
  // the pet by the same amount, so it ends at seaDepth under the step.
  MoveTo(GetObject(), tuning.PlaceOf(step) - Vec2{0, widgets.seaDepth + plungeDepth},
         {.duration = plungeTime, .ease = Ease::InQuad, .onComplete = [this] { Splash(); }});
}

void CarrotHopPlayerManager::Splash() {
  game.sound.Play("splash");
  game.feedback.Burst(GetObject().WorldPosition() + Vec2{0, plungeDepth}, "CarrotHopSplash");
  widgets.pet->SetPose(PetPose::Dizzy);
  widgets.ring->Show();
  MoveTo(GetObject(), GetObject().position + Vec2{0, plungeDepth},
         {.duration = surfaceTime, .ease = Ease::OutBack});
}

void CarrotHopPlayerManager::Continue() {
  // A hop, plunge or rise still running would pull the pet off its new place, and the end of a hop
  // would check for a landing again.
  StopTween(GetObject(), TweenChannel::Position);
  GoTo(gameManager.NextStandingStep(step));
  GetObject().position = tuning.PlaceOf(step);
  PopIn(GetObject());
  widgets.ring->Hide();
  Stand();
}

}  // namespace zib
