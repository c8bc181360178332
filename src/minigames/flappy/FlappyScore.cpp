/*
 * Turns the contacts of the pet's body into pay or an end. Touching a pipe crashes the flight and
 * brings the offer to continue a second later, while a diamond pays when the pet leaves it. A
 * continue goes back through Flappy::Init, without loading the scene again.
 */
#include "minigames/flappy/FlappyScore.h"

namespace zib {
namespace {

constexpr int diamondPoints = 2;
constexpr float offerDelay = 1;
constexpr Vec2 overThePet{0, 120};

}  // namespace

void FlappyScore::OnCreate() {
  flappy.player.entered.Connect(*this, [this](const Contact2D& contact) { Touch(contact); });
  flappy.player.exited.Connect(*this, [this](const Contact2D& contact) { Leave(contact); });
  game.frame.continued.Connect(*this, [this] { flappy.Init(); });
}

void FlappyScore::Leave(const Contact2D& contact) {
  // A continue takes the pet out of whatever it lay in.
  if (flappy.player.isKinematic || !contact.other) return;
  Object& other = contact.other->GetObject();
  if (contact.name == diamondName) {
    game.sound.Coins();
    game.frame.Coins();
    game.frame.Score(diamondPoints);
    other.Get<ClipPlayer>()->Play("Flappy_diamond");
    game.feedback.Points(diamondPoints, other.WorldPosition());
  } else if (contact.name == labelName) {
    // This only shows the coin, which was counted with the diamond. The label's gate stands 40
    // further right, so its note follows the points'.
    game.feedback.Coins(1, GetObject().WorldPosition() + overThePet);
  }
}

void FlappyScore::Touch(const Contact2D& contact) {
  if (contact.name != pipeName) return;
  flappy.Crash();
  game.frame.ContinueMenuAfter(offerDelay);
  game.sound.Malus();
  game.sound.Play("bump");
  game.feedback.Burst(GetObject().WorldPosition());
  Shake(*mainCamera);
}

}  // namespace zib
