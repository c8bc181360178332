/*
 * Keeps a growing row of boxes, of which the first `dropped` are out and the next one hangs on the
 * airship. A press releases that box, and its signals then lead to a landing, which pays, or to a
 * miss, which opens the continue menu. A continue runs as a routine over many frames: it stacks
 * the boxes again, waits for the camera and scans for the top.
 */
#include "minigames/stacker/StackerGameController.h"

namespace zib {
namespace {

constexpr int boxAmount = 25;
constexpr float columnFallTime = 1.3f;
constexpr Vec2 underside{0, -Box::metre / 2};
constexpr float besideTheBox = 190;

}  // namespace

void StackerGameController::OnStart() {
  looseDepth = game.tuning["looseDepth"].Positive() * Box::metre;
  for (int i = 0; i < boxAmount; ++i) AddBox();
  boxSpawner.Load(GetBoxObject());
  game.frame.continued.Connect(*this, [this] {
    // A second continue must not leave two routines moving the same boxes.
    StopRoutines();
    Run(Continue());
  });
}

// A box that misses a tall tower would fall out of sight for seconds, while the game seemed to go on.
void StackerGameController::OnUpdate() {
  float setTop = 0;
  for (const Handle<Box>& box : Dropped()) {
    if (box->IsSet()) setTop = std::max(setTop, box->GetObject().position.y);
  }
  // With the highest set box at 6 metres, the camera at 9 and a loose depth of 5, the line is
  // min(6, 4) - 1 = 3 metres. With no set box it is at most a metre below the pier's top.
  const float outOfSight = std::min(setTop, mainCamera.Height() - looseDepth) - Box::metre;
  for (const Handle<Box>& box : Dropped()) box->SinkBelow(outOfSight);
}

void StackerGameController::AddBox() {
  Box& box = makeBox();
  box.landed.Connect(*this, [this, &box](bool isPerfect) { Land(box, isPerfect); });
  box.sank.Connect(*this, [this, &box] { GameOver(box); });
  boxObjects.emplace_back(box);
}

Box& StackerGameController::GetBoxObject() {
  // Grows the row by one when the boxes made at the start run out, so the reference is valid at
  // any count.
  if (dropped == boxObjects.size()) AddBox();
  return *boxObjects[dropped];
}

void StackerGameController::Play() {
  // Runs before `dropped` goes up, so the box about to fall is not among those handled.
  SetTower();
  boxSpawner.Release(GetBoxObject());
  ++dropped;
  boxSpawner.Load(GetBoxObject());
  game.sound.Play("fall");
}

void StackerGameController::SetTower() {
  for (const Handle<Box>& box : Dropped()) box->SetBelow(mainCamera.Height() - looseDepth);
}

void StackerGameController::Land(const Box& box, bool isPerfect) {
  // Reads the score before this landing adds its point: a plain first landing, at score 0, pays
  // one coin and the next one none.
  const int coins = LandingCoins(isPerfect, game.frame.CurrentScore());
  if (coins > 0) game.frame.Coins(coins);
  game.frame.Score(1);
  mainCamera.RiseOver(box.GetObject().position.y);

  const Vec2 at = box.GetObject().WorldPosition();
  game.sound.Play("impact");
  game.feedback.Burst(at + underside, "StackerDust");
  game.feedback.Float("+1", at - Vec2{besideTheBox, 0}, Tone::Selected);
  if (coins > 0) game.feedback.Coins(coins, at + Vec2{besideTheBox, 0});
  if (!hasMissed) boxSpawner.widgets.pet->React(isPerfect ? PetReaction::Happy : PetReaction::Land);
  if (!isPerfect) return;
  perfect.Stop();
  perfect.Play({.showFirst = true, .hideAtEnd = true});
  game.feedback.Burst(at);
  game.sound.Bonus();
}

void StackerGameController::GameOver(const Box& box) {
  game.sound.Play("gameOver");
  game.feedback.Burst(box.GetObject().WorldPosition(), "StackerSplash");
  if (!std::exchange(hasMissed, true)) game.feedback.Mistake();
  boxSpawner.widgets.pet->SetPose(PetPose::Fall);
  game.frame.ContinueMenu();
}

// Every box that was dropped stands over the airship, one above the other, and falls back down as a column.
Routine StackerGameController::Continue() {
  // A copy, because a box added during the waits below could reallocate the row and leave a span
  // dangling.
  const std::vector<Handle<Box>> column(Dropped().begin(), Dropped().end());
  float over = boxSpawner.Place().y;
  float top = 0;
  for (const Handle<Box>& box : column) {
    const float height = box->Height();
    box->Restack(over, top + height / 2, columnFallTime);
    over += Box::metre;
    top += height;
  }
  // Takes off half a metre to pass the middle of the top box: three boxes a metre high give a top
  // of 3 and pass 2.5.
  mainCamera.RiseOver(top - Box::metre / 2);
  boxSpawner.widgets.pet->SetPose(PetPose::Cheer);
  co_await Seconds{columnFallTime};
  while (mainCamera.IsRising()) co_await NextFrame{};
  for (const Handle<Box>& box : column) box->Stand();
  SetTower();
  mainCamera.ActivateScanner();
  while (mainCamera.IsScanning()) co_await NextFrame{};
  boxSpawner.widgets.pet->SetPose(PetPose::Idle);
  hasMissed = false;
}

}  // namespace zib
