/*
 * Checks the arithmetic riddles, both as plain functions and on the screen. Holds and Solves do
 * the sums on their own, without the game's rules, so that they can judge its questions.
 * AnswerButton reads the slots and the buttons as a player would, and the bots and the screen
 * tests tap what it finds. The functions that draw questions are given a fixed seed, so a failure
 * repeats exactly.
 */
#include <fmt/core.h>

#include <set>

#include "minigames/Journey.h"
#include "minigames/parts/TimeBar.h"
#include "minigames/school/Question.h"

namespace zib {
namespace {

using testing::ElementsAre;

// Division is checked by multiplying back, because integer division would drop the rest: 7 ÷ 2 = 3
// fails here, as 3 × 2 is 6. Any sign other than the first three is taken as ÷.
bool Holds(int a, const std::string& sign, int b, int result) {
  if (sign == "+") return a + b == result;
  if (sign == "-") return a - b == result;
  return sign == "×" ? a * b == result : a == result * b;
}

// The slots hold number, sign, number and result, in this order. They are passed by value, so
// filling in the answer leaves the caller's slots as they were.
bool Solves(std::array<std::string, slotCount> slots, const std::string& answer) {
  std::ranges::replace(slots, std::string("?"), answer);
  return Holds(std::stoi(slots[0]), slots[1], std::stoi(slots[2]), std::stoi(slots[3]));
}

// Works it out from what is on the screen.
std::string AnswerButton(Game& game, bool isRight) {
  std::array<std::string, slotCount> slots;
  for (std::size_t i = 0; i < slotCount; ++i) slots[i] = game.TextOf(fmt::format("school.slot{}", i + 1));
  for (std::size_t i = 0; i < answerCount; ++i) {
    std::string button = fmt::format("school.answer{}", i + 1);
    // With isRight false this is the first button that does not solve the riddle.
    if (Solves(slots, game.TextOf(button + ".text")) == isRight) return button;
  }
  return "none";
}

// The wait lets the next question appear before the slots are read again.
void AnswerWell(Game& game) { game.Tap(AnswerButton(game, true)).Wait(0.4); }

void AnswerBadly(Game& game) {
  // The bot may be called while the answers are out of reach, and then does nothing.
  if (game.CanReach("school.answer1")) game.Tap(AnswerButton(game, false));
}

TEST(School, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "School", .playWell = AnswerWell, .playBadly = AnswerBadly, .points = 20});
}

TEST(School, HarderOperatorsComeWithTheLevel) {
  Random random(1);
  for (auto [level, signs] : {std::pair{1, "+-"}, {2, "+-×"}, {3, "+-×"}, {4, "+-×÷"}, {60, "+-×÷"}}) {
    std::set<Operator> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(ChooseOperator(level, random));
    std::string seen;
    // The set is sorted by the order of the enum, so the signs come out the same way whatever
    // order they were drawn in.
    for (Operator op : drawn) seen += GetOperator(op);
    EXPECT_EQ(seen, signs) << "level " << level;
  }
}

TEST(School, EachLevelAsksItsOwnQuestions) {
  struct Row {
    int level;
    Operator op;
    const char* questions;
  };
  Random random(1);
  // Each string is the full set of pairs for the level, sorted by the first number and then the
  // second. 2+2, 4-2 and 2×2 are not among them: with the sign hidden, 2 ? 2 = 4 is solved by +
  // and by ×, and 4 ? 2 = 2 by - and by ÷.
  for (const Row& row : {
           Row{1, Operator::Plus, "1+1 1+2 1+3 1+4 2+1 2+3 2+4 3+1 3+2 3+3 3+4 4+1 4+2 4+3 4+4 "},
           Row{1, Operator::Minus, "2-1 3-1 4-1 5-1 5-2 5-3 6-2 6-3 6-4 7-3 7-4 8-4 "},
           Row{2, Operator::Times, "2×3 2×4 3×2 3×3 4×2 "},
           Row{4, Operator::Divide, "12÷4 15÷5 18÷6 "},
           Row{8, Operator::Divide, "24÷6 28÷7 30÷6 32÷8 35÷7 36÷9 40÷8 40÷10 45÷9 50÷10 "},
       }) {
    std::set<std::pair<int, int>> drawn;
    for (int i = 0; i < 1000; ++i) {
      const Question question = CreateQuestion(row.op, row.level, {}, random);
      drawn.emplace(question.number1, question.number2);
    }
    std::string seen;
    for (auto [a, b] : drawn) seen += fmt::format("{}{}{} ", a, GetOperator(row.op), b);
    EXPECT_EQ(seen, row.questions) << "level " << row.level;
  }
}

TEST(School, EveryRiddleIsNewAndHasExactlyOneAnswer) {
  Random random(1);
  Question last;
  for (int draw = 0; draw < 30000; ++draw) {
    // 200 draws for each level, from 1 up to 150.
    const int level = 1 + draw / 200;
    const Question question = CreateQuestion(ChooseOperator(level, random), level, last, random);
    // The exchange stores the new question and returns the one before, so one line both compares
    // the two and prepares the next draw.
    ASSERT_NE(question, std::exchange(last, question));
    ASSERT_THAT(question.result, testing::AllOf(testing::Ge(1), testing::Le(level <= 2 ? 9 : 99)));
    // The hidden slot changes with every draw, so all of them get their turn at each level.
    Riddle riddle = Hide(question, static_cast<Slot>(draw % slotCount), random);
    riddle.slots[riddle.hidden] = "?";
    for (std::size_t i = 0; i < answerCount; ++i)
      ASSERT_EQ(Solves(riddle.slots, riddle.answers[i]), i == riddle.goodAnswer)
          << testing::PrintToString(riddle.slots);
  }
}

TEST(School, TheAnswersComeInOrder) {
  Random random(1);
  const Question question{3, Operator::Minus, 1, 2};
  EXPECT_THAT(Hide(question, Slot::Operator, random).answers, ElementsAre("+", "-", "×", "÷"));
  EXPECT_THAT(Hide(question, Slot::Number2, random).answers, ElementsAre("1", "2", "3", "4"));
}

TEST(School, AWrongAnswerCostsTimeAndARightOneFillsTheBar) {
  Game game;
  const TimeBar& bar = game.Load("Game_School").Find<TimeBar>();
  // Looked up before the wrong tap. The question stays the same after a mistake, so this button is
  // still the right one below.
  const std::string right = AnswerButton(game, true);
  EXPECT_LT(Length(game.Locate("game.hint") - game.Locate(right)), 100);

  game.Tap(AnswerButton(game, false));
  EXPECT_NEAR(bar.Value(), 0.75f, 0.02f);
  EXPECT_FALSE(game.Shows("game.hint"));
  EXPECT_EQ(game.TextOf("game.score"), "0");

  game.Tap(right);
  EXPECT_NEAR(bar.Value(), 1, 0.02f);
  EXPECT_EQ(game.TextOf("game.score"), "1");
  EXPECT_EQ(game.TextOf("game.coins"), "1");

  game.Wait(0.4);
  for (int points = 2; points <= 10; ++points) {
    AnswerWell(game);
    // One point is already scored, so the loop starts at 2. Integer division raises the level at
    // every fifth point: 4 points give level 1, 5 give 2 and 10 give 3.
    EXPECT_EQ(bar.level, 1 + points / 5);
  }
}

TEST(School, TheOfferFollowsTheRunOutEvenAfterARightAnswerAndAContinueKeepsTheQuestion) {
  Game game;
  const TimeBar& bar = game.Load("Game_School").Find<TimeBar>();
  const LoaderGame& frame = game.Find<LoaderGame>();
  ASSERT_TRUE(WaitUntil(game, [&] { return game.Shows("game.timeOut"); }));
  // The time has run out, yet the answer still counts and brings up another question. That one is
  // noted below and must be there again after the continue.
  AnswerWell(game);
  EXPECT_EQ(frame.CurrentScore(), 1);
  const auto question = [&game] {
    std::string text;
    for (std::size_t i = 1; i <= slotCount; ++i) text += game.TextOf(fmt::format("school.slot{}", i)) + " ";
    return text;
  };
  const std::string asked = question();

  // A fatal failure in a helper only leaves the helper, so without this wrapper the test would go
  // on.
  ASSERT_NO_FATAL_FAILURE(ContinueByVideo(game));
  EXPECT_EQ(question(), asked);
  EXPECT_NEAR(bar.Value(), 1, 0.02f);
  AnswerWell(game);
  EXPECT_EQ(frame.CurrentScore(), 2);
}

}  // namespace
}  // namespace zib
