// The quiz's equations: which ones each level asks, and the four answers to choose from.
#pragma once

#include <array>
#include <string>

#include "engine/core/Random.h"

namespace zib {

enum class Operator { Plus, Minus, Times, Divide };
std::string GetOperator(Operator op);

struct Question {
  bool operator==(const Question&) const = default;

  int number1 = 0;
  Operator op = Operator::Plus;
  int number2 = 0;
  int result = 0;
};

Operator ChooseOperator(int level, Random& random);
// Never `last` again, nor an equation that two operators would make true.
Question CreateQuestion(Operator op, int level, const Question& last, Random& random);

enum class Slot { Number1, Operator, Number2, Result };
inline constexpr std::size_t slotCount = 4;
inline constexpr std::size_t answerCount = 4;

// A question as it is written, with one of its slots to be filled in.
struct Riddle {
  std::array<std::string, slotCount> slots;
  std::size_t hidden = 0;
  // The four operators, or four numbers in ascending order.
  std::array<std::string, answerCount> answers;
  std::size_t goodAnswer = 0;
};

Riddle Hide(const Question& question, Slot slot, Random& random);

}  // namespace zib
