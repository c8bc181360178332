// A seeded monkey: it plays the real game by random touches, trips to the background, relaunches and moves of
// the clock both ways, and checks after each step what a player must never see go wrong.
#pragma once

#include <deque>
#include <random>
#include <set>

#include "support/Game.h"

namespace zib {

struct MonkeyFigures {
  int steps = 0;
  // On the game's clock: all the time that ran forward (frames included), and back.
  double secondsForward = 0;
  double secondsBack = 0;
  // Of that forward time, what was played frame by frame.
  double secondsPlayed = 0;
  int backgrounds = 0;
  int relaunches = 0;
  int oddKeysWritten = 0;
  int homecomings = 0;
  // The scenes, the rooms of the home scene and the screens by the first word of their controls' names.
  std::set<std::string> reached;

  MonkeyFigures& operator+=(const MonkeyFigures& other);
};

class Monkey {
 public:
  // How often each control was tapped; monkeys that share it go where the others have not been.
  using Taps = std::map<std::string, int>;

  // With `writesOddKeys`, some relaunches first write keys of the save with extreme or wrong-typed values.
  Monkey(Game& game, std::uint64_t seed, bool writesOddKeys, Taps& taps);

  // One random step and the checks after it. False after the first fault, which is a test failure.
  bool Step();
  // Goes back to the living room by touch alone, and fails when that takes too long.
  bool GoHome();

  const MonkeyFigures& Figures() const { return figures; }

 private:
  using Value = Preferences::Value;

  void Act();
  void TapControl(const std::vector<Playtest::Control>& controls);
  void Swipe();
  void MoveClock();
  void WriteOddKeys(Playtest::Keys& keys);
  double RandomJump();
  bool Check();
  bool Fail(const std::string& fault);
  void Note(const std::string& step);
  void Look(const std::vector<Playtest::Control>& controls);
  bool IsOurs(std::string_view key) const;
  int Stock(bool potions) const;

  Game& game;
  std::mt19937_64 random;
  bool writesOddKeys;
  MonkeyFigures figures;
  Taps& taps;
  std::deque<std::string> trail;
  // The keys the monkey wrote itself, and the value each was given.
  std::map<std::string, Value, std::less<>> written;
  // What the last check saw.
  std::set<std::string, std::less<>> owned;
  std::map<std::string, int, std::less<>> stickers;
  int foods = 0;
  int potions = 0;
  int meals = 0;
  bool wasTouch = false;
  // The clock's move that this step asked for, beside its frames.
  double jumped = 0;
  // The stock was rewritten from outside in this step.
  bool isRebased = false;
};

}  // namespace zib
