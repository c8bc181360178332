/*
 * Makes equations by trial: numbers are drawn to suit the level, and the draw is repeated until
 * the equation is fair and new. Hide then turns it into text with one gap and four different
 * answers. Nothing is remembered here: the caller passes in the level, the last question and the
 * random source.
 */
#include "minigames/school/Question.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zib {
namespace {

constexpr int timesFromLevel = 2;
constexpr int divideFromLevel = 4;

// Both ends can come up, hence the 1 added to an upper end that is itself left out.
int Between(int least, int most, Random& random) { return random.Int(least, most + 1); }

int LargestResult(int level) {
  if (level <= 2) return 9;
  return level <= 4 ? 50 : 99;
}

// The numbers grow with the logarithm of the level; only the divisor keeps pace with the level itself.
Question Draw(Operator op, int level, Random& random) {
  // Rounded down, this is 0 at levels 1 and 2, 1 from level 3, 2 from level 8 and 3 from level 21.
  // The level must be at least 1.
  const int k = static_cast<int>(std::log(static_cast<float>(level)));
  const int least = 1 + k / 2;
  if (op == Operator::Divide) {
    // Works backwards from the quotient, so nothing is left over: 3 and 5 give 15 ÷ 5 = 3. It
    // needs k of at least 1, as 0 would ask for a number from 2 to 1; ChooseOperator offers
    // division late enough for that.
    const int quotient = Between(k + 2, 2 * k + 1, random);
    const int divisor = Between(2 + level / 2, level + 2, random);
    return {quotient * divisor, op, divisor, quotient};
  }
  if (op == Operator::Minus) {
    const int b = Between(least, 4 + k, random);
    const int a = Between(b + k / 2, b + 4 + 2 * k, random);
    return {a, op, b, a - b};
  }
  const int a = Between(least, 4 + 2 * k, random);
  const int b = Between(least, 4 + 2 * k, random);
  return {a, op, b, op == Operator::Plus ? a + b : a * b};
}

// Turns down 4 - 2, as 4 ÷ 2 is also 2, and likewise 2 + 2 and 2 × 2. A factor of 1 is too easy in
// a product but allowed in a sum.
bool IsFair(const Question& question, int level) {
  const auto [a, op, b, result] = question;
  if (result < 1 || result > LargestResult(level)) return false;
  if (op == Operator::Minus || op == Operator::Divide) return a / b != a - b;
  return a * b != a + b && (op == Operator::Plus || (a >= 2 && b >= 2));
}

// The set drops duplicates and sorts. Even for a right answer of 1 the range is 1 to 4, just
// enough for four numbers, so the loop can end.
std::set<int> DrawNumbers(int right, Random& random) {
  std::set<int> numbers{right};
  while (numbers.size() < answerCount) numbers.insert(Between(1, 2 * right + 2, random));
  return numbers;
}

}  // namespace

std::string GetOperator(Operator op) {
  constexpr std::array signs{"+", "-", "×", "÷"};
  return signs.at(static_cast<std::size_t>(op));
}

Operator ChooseOperator(int level, Random& random) {
  // Each comparison adds 0 or 1, which relies on the order of the enum: two operators at level 1,
  // three at levels 2 and 3, four from level 4.
  const int known = 2 + (level >= timesFromLevel) + (level >= divideFromLevel);
  return static_cast<Operator>(random.Int(0, known));
}

// There is no limit on the tries, so each operator must have at least two fair equations at its
// levels, one of which may be `last`.
Question CreateQuestion(Operator op, int level, const Question& last, Random& random) {
  for (;;) {
    const Question question = Draw(op, level, random);
    if (IsFair(question, level) && question != last) return question;
  }
}

Riddle Hide(const Question& question, Slot slot, Random& random) {
  const auto [a, op, b, result] = question;
  Riddle riddle{.slots = {std::to_string(a), GetOperator(op), std::to_string(b), std::to_string(result)},
                .hidden = static_cast<std::size_t>(slot)};
  if (slot == Slot::Operator) {
    for (std::size_t i = 0; i < answerCount; ++i) riddle.answers[i] = GetOperator(static_cast<Operator>(i));
  } else {
    // The 0 only fills the operator's place, so that the slot's number is also the index.
    const int right = std::array{a, 0, b, result}[riddle.hidden];
    std::ranges::transform(DrawNumbers(right, random), riddle.answers.begin(),
                           [](int number) { return std::to_string(number); });
  }
  riddle.goodAnswer = std::ranges::find(riddle.answers, riddle.slots[riddle.hidden]) - riddle.answers.begin();
  return riddle;
}

}  // namespace zib
