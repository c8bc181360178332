/*
 * Runs the quiz from click to click. A wrong answer costs time and leaves the same riddle up; a
 * right one scores, refills the bar and asks the next question once the board has turned over. The
 * riddle on the board and the one kept here must match, so Ask sets both.
 */
#include "minigames/school/SchoolGameManager.h"

namespace zib {
namespace {

constexpr int totalTimePerRefill = 10;
// From the pet's feet, and from the middle of a button: clear of what the player must read.
constexpr Vec2 besidePet{190, 150};
constexpr Vec2 fingertip{48, -4};

}  // namespace

void SchoolGameManager::OnStart() {
  // The index is captured by value, so each button reports its own.
  for (std::size_t i = 0; i < answerCount; ++i)
    board.answers[i].button->clicked.Connect(*this, [this, i] { OnClicked(i); });
  timeBar.timedOut.Connect(*this, [this] { pet.SetPose(PetPose::Dizzy); });
  game.frame.continued.Connect(*this, [this] { pet.SetPose(PetPose::Think); });
  timeBar.level = level;
  Ask();
  // Only possible after Ask, which decides where the right answer is.
  tuto->SetWorldPosition(board.answers[riddle.goodAnswer].button->GetObject().WorldPosition() + fingertip);
}

void SchoolGameManager::Ask() {
  question = CreateQuestion(ChooseOperator(level, game.random), level, question, game.random);
  riddle = Hide(question, static_cast<Slot>(game.random.Int(0, slotCount)), game.random);
  board.SetText(riddle);
}

void SchoolGameManager::OnClicked(std::size_t answer) {
  tuto->Hide();
  answer == riddle.goodAnswer ? GoodAnswer() : BadAnswer(answer);
}

void SchoolGameManager::GoodAnswer() {
  game.frame.Score(1);
  game.frame.Coins();
  // The score has already gone up, so with 5 points per level the fifth right answer raises it.
  // The bar has its own copy of the level.
  if (game.frame.CurrentScore() % tuning.pointsPerLevel == 0) timeBar.level = ++level;
  // Divides whole numbers: 9 gives 0 and 25 gives 2.
  const int refill = tuning.timeTotalGame / totalTimePerRefill;
  timeBar.Add(static_cast<float>(refill));
  Run(GoodAnswerAnim());

  const Vec2 feet = pet.GetObject().WorldPosition();
  game.sound.Play("good");
  // Mirrored to (-190, 150), so the points rise on the pet's left and the coins on its right.
  game.feedback.Points(1, feet + besidePet * Vec2{-1, 1});
  game.feedback.Coins(1, feet + besidePet);
  pet.React(PetReaction::Happy);
}

void SchoolGameManager::BadAnswer(std::size_t answer) {
  timeBar.Add(-tuning.penalty);
  game.sound.Play("bad");
  game.feedback.Mistake();
  board.ShowWrong(answer);
  pet.React(PetReaction::Hurt);
}

Routine SchoolGameManager::GoodAnswerAnim() {
  board.ShowSolved(riddle);
  // As long as the board's turning over, so the texts change while they are flat.
  co_await Seconds{SchoolBoard::turnTime};
  Ask();
}

}  // namespace zib
