// Pays out the things that a pet picks up against the countdown, and shows what each was worth.
#pragma once

#include "minigames/frame/GamePet.h"
#include "minigames/parts/Countdown.h"

namespace zib {

// Worth points, coins or seconds: one of the three.
struct Prize {
  explicit Prize(const Data& record);

  bool IsBad() const { return seconds < 0; }
  std::string Picture() const { return "Games/Prizes/" + name; }

  std::string name;
  int points = 0;
  int coins = 0;
  int seconds = 0;
};

class Prizes {
 public:
  Prizes(MiniGame& game, Countdown& countdown, GamePet& pet)
      : game(game), countdown(countdown), pet(pet), popUp(game.hud.AddChild().Add<Feedback>()) {}

  void Give(const Prize& prize, Vec2 at);

 private:
  void PopUp(const Prize& prize, Vec2 at);

  MiniGame& game;
  Countdown& countdown;
  GamePet& pet;
  // Holds one note at a time, since prizes come thick and in one place.
  Feedback& popUp;
};

}  // namespace zib
