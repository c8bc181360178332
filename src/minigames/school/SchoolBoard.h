// Shows a riddle on the blackboard and the answer buttons, and how an answer turned out.
#pragma once

#include "engine/ui/Kit.h"
#include "minigames/school/Question.h"

namespace zib {

struct SchoolAnswerInGameButton {
  Handle<Button> button;
  Handle<Label> text;
  // Marks a wrong try.
  Handle<Object> cross;
};

struct SchoolBoard {
  // Seconds from a right answer to the next question.
  static constexpr float turnTime = 0.21f;

  void SetText(const Riddle& riddle) const;
  // Fills in the gap, and turns the buttons over.
  void ShowSolved(const Riddle& riddle) const;
  void ShowWrong(std::size_t answer) const;

  Handle<Object> equation;
  std::array<Handle<Label>, slotCount> slots;
  // The frame around each slot, for when it is the hidden one.
  std::array<Handle<Object>, slotCount> selected;
  std::array<SchoolAnswerInGameButton, answerCount> answers;
};

}  // namespace zib
