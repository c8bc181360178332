/*
 * Takes the pet through one turn. The stick's `laid` starts the walk, and its end is judged
 * against the stand to be reached. A landing slides the pet and the stands back together, while a
 * miss drops the pet and brings up the frame's continue menu. `setOff` and `returning` tell the
 * listeners when a walk and a way back begin.
 */
#include "minigames/ninjastick/NinjaStickPlayerController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float walkTime = 0.8f;
constexpr float fallTime = 1;
constexpr float fallDepth = 2.5f * Display::leastHeight;
constexpr float tumble = -300;
constexpr int coinsOnAStand = 2;
// Of the notes over the pet.
constexpr float firstRow = 220;
constexpr float rowHeight = 76;

}  // namespace

void NinjaStickPlayerController::OnStart() {
  originalPos = GetObject().position;
  stick.laid.Connect(*this, [this] { Go(); });
  GetObject().Get<Collider2D>()->stayed.Connect(*this, [this](const Contact2D& contact) { PickUp(contact); });
  game.frame.continued.Connect(*this, [this] { Continue(); });
}

void NinjaStickPlayerController::Go() {
  // `TipX` is in the coordinates of the parent that pet and pivot share, hence the conversion to
  // the world.
  game.feedback.Burst(GetObject().Parent()->ToWorld() * Vec2{stick.TipX(), originalPos.y}, "BambooLeaves");
  pet.SetPose(PetPose::Run);
  MoveTo(GetObject(), {stick.TipX(), originalPos.y},
         {.duration = walkTime, .ease = Ease::InOutSine, .onComplete = [this] { AliveCheck(); }});
  setOff.Raise();
}

// Compares the two x positions as they are, so the pet's parent and the stands' parent must have
// the same origin.
void NinjaStickPlayerController::AliveCheck() {
  const NinjaStickStand& stand = standSpawner.NextStand();
  const Landing landing = JudgeLanding(GetObject().position.x, stand.object->position.x, stand.width);
  if (landing == Landing::Missed) return Fall();
  Land(landing == Landing::Perfect);
}

void NinjaStickPlayerController::Land(bool isOnTheMark) {
  // Goes before `React`, because it sets the idle pose. It takes the same time and ease as
  // `MoveStands`, which keeps the pet on its stand during the slide.
  Reset(Ease::InOutSine);
  stick.Reset();
  standSpawner.MoveStands();
  pet.React(isOnTheMark ? PetReaction::Happy : PetReaction::Land);
  game.frame.Score(1);
  game.feedback.Points(1, Above(firstRow));
  if (!isOnTheMark) return;

  isPerfect = true;
  game.frame.CoinsBonus();
  game.feedback.Float(Localized(GetObject(), "Perfect!"), Above(firstRow + 2 * rowHeight), Tone::Go);
  game.feedback.Coins(LoaderGame::bonusCoins, Above(firstRow + rowHeight));
  game.sound.Coins();
}

void NinjaStickPlayerController::PickUp(const Contact2D& contact) {
  // The name is tested first, so that another contact does not use up the flag. Clearing it in the
  // same step pays the coins once, however long the contact lasts. A pet that runs across the mark
  // without a perfect landing finds the flag unset.
  if (contact.name != "Coins" || !std::exchange(isPerfect, false)) return;
  game.frame.Coins(coinsOnAStand);
  game.feedback.Coins(coinsOnAStand, Above(-2 * rowHeight));
  game.sound.Coins();
  contact.other->GetObject().Get<ClipPlayer>()->Play();
}

void NinjaStickPlayerController::Fall() {
  stick.Fall();
  pet.SetPose(PetPose::Fall);
  game.sound.Fall();
  game.feedback.Mistake();
  MoveTo(GetObject(), GetObject().position - Vec2{0, fallDepth},
         {.duration = fallTime, .ease = Ease::InQuad});
  RotateTo(GetObject(), tumble, {.duration = fallTime, .ease = Ease::InQuad});
  game.frame.ContinueMenuAfter(fallTime);
}

void NinjaStickPlayerController::Continue() {
  // The fall and the tumble may still be running and would pull against the way back. The stands
  // have not moved since the miss, so the same one is tried again; the stick is reset by the next
  // `ToScale`.
  StopTweens(GetObject());
  GetObject().rotation = 0;
  Reset(Ease::OutBack);
}

void NinjaStickPlayerController::Reset(Ease ease) {
  pet.SetPose(PetPose::Idle);
  MoveTo(GetObject(), originalPos, {.duration = NinjaStickStandSpawner::slideTime, .ease = ease});
  returning.Raise();
}

}  // namespace zib
