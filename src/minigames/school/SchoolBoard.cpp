/*
 * Shows each riddle by filling in the texts while they are squashed flat and then stretching them
 * up. ShowSolved starts the squashing, and the caller must wait turnTime before calling SetText
 * with the next riddle. The board does not remember the riddle, so ShowSolved needs the one that
 * SetText was given.
 */
#include "minigames/school/SchoolBoard.h"

#include "engine/animation/Tween.h"
#include "minigames/frame/Feedback.h"

namespace zib {
namespace {

constexpr Color askedChalk = Color::Hex(0xffdd66);
constexpr Color solvedChalk = Color::Hex(0x9cf5a8);
// The font draws its signs much smaller than its digits.
constexpr float signSize = 1.5f;

// Only the height goes to 0; the width stays, so the text seems to flip over.
void TurnOver(Object& object) {
  ScaleTo(object, {object.scale.x, 0}, {.duration = SchoolBoard::turnTime, .ease = Ease::InBack});
}

void TurnUp(Object& object, float size = 1) {
  ScaleTo(object, Vec2{size}, {.duration = 0.16f, .ease = Ease::OutBack});
}

}  // namespace

void SchoolBoard::SetText(const Riddle& riddle) const {
  for (std::size_t i = 0; i < slotCount; ++i) {
    const bool isHidden = i == riddle.hidden;
    slots[i]->SetText(isHidden ? "?" : riddle.slots[i]);
    slots[i]->SetColor(isHidden ? askedChalk : palette::white);
    selected[i]->SetActive(isHidden);
  }
  TurnUp(*equation);
  // Applies to all four answers at once, as they are either all signs or all numbers.
  const bool asksForSign = static_cast<Slot>(riddle.hidden) == Slot::Operator;
  for (std::size_t i = 0; i < answerCount; ++i) {
    answers[i].text->SetText(riddle.answers[i]);
    // Crosses from wrong tries stay up until the next riddle clears them here.
    answers[i].cross->Hide();
    TurnUp(answers[i].text->GetObject(), asksForSign ? signSize : 1);
  }
}

void SchoolBoard::ShowSolved(const Riddle& riddle) const {
  slots[riddle.hidden]->SetText(riddle.slots[riddle.hidden]);
  slots[riddle.hidden]->SetColor(solvedChalk);
  TurnOver(*equation);
  for (const SchoolAnswerInGameButton& answer : answers) TurnOver(answer.text->GetObject());
}

void SchoolBoard::ShowWrong(std::size_t answer) const {
  answers[answer].cross->Show();
  PopIn(*answers[answer].cross);
  Shake(answers[answer].button->Face());
  Shake(*equation);
}

}  // namespace zib
