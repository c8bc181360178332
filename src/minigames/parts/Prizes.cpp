/*
 * Reads what a prize is worth and pays it out to the score, the coins or the countdown, with a
 * note, a sound and, for a bad one, a hurt pet. `Give` and `PopUp` choose their branch by the
 * first value that counts, and rely on the constructor to let through just one.
 */
#include "minigames/parts/Prizes.h"

#include <fmt/core.h>

namespace zib {

Prize::Prize(const Data& record) : name(record["name"].String()) {
  if (const auto field = record.Find("points")) points = field->Int(1);
  if (const auto field = record.Find("coins")) coins = field->Int(1);
  if (const auto field = record.Find("seconds")) seconds = field->Int();
  // Counts the values that are not zero. Points with coins make 2, and an empty record or one with
  // 0 seconds makes 0; both are refused.
  if ((points != 0) + (coins != 0) + (seconds != 0) != 1)
    record.Fail("must be worth one of points, coins and seconds");
}

void Prizes::Give(const Prize& prize, Vec2 at) {
  PopUp(prize, at);
  if (prize.IsBad()) {
    // The seconds are negative here, so adding them takes time away.
    countdown.Add(prize.seconds);
    game.sound.Malus();
    game.feedback.Mistake();
    pet.React(PetReaction::Hurt);
  } else if (prize.points > 0) {
    game.frame.Score(prize.points);
    game.sound.Point();
  } else if (prize.coins > 0) {
    game.frame.Coins(prize.coins);
    game.sound.Coins();
  } else {
    countdown.Add(prize.seconds);
    game.sound.Bonus();
  }
}

void Prizes::PopUp(const Prize& prize, Vec2 at) {
  // Clears the last note before the new one is made, or the new one would go with it.
  popUp.GetObject().DestroyChildren();
  popUp.Burst(at, prize.IsBad() ? "GameSplat" : "GamePoint");
  if (prize.points > 0) {
    popUp.Float(fmt::format("+ {}", prize.points), at);
  } else if (prize.coins > 0) {
    popUp.Float(fmt::format("+ {}", prize.coins), at, Tone::Reward, KitPicture("coin"));
  } else {
    // The sign is written apart from the number, so -5 reads "- 5s" and 5 reads "+ 5s".
    popUp.Float(fmt::format("{} {}s", prize.IsBad() ? '-' : '+', std::abs(prize.seconds)), at,
                prize.IsBad() ? Tone::Warning : Tone::Plain, "Atlas/Frame/clock");
  }
}

}  // namespace zib
