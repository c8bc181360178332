// The journey that every mini-game must see through, played by a bot that uses touches alone.
#pragma once

#include "support/Game.h"

namespace zib {

// Each move is made over and over, with a frame after it, until it has had its effect. A bot may look at
// whatever it likes, but changes the game by touch only.
struct Bot {
  // As in the list of games.
  std::string game;
  std::function<void(Game&)> playWell;
  // Leads to the continue offer.
  std::function<void(Game&)> playBadly;
  // To be scored before the first failure, and again after the continue.
  int points = 5;
};

// From the living room, by its tile.
Game& Enter(Game& game, std::string_view name);
// False when the move is still without effect after two minutes of play.
[[nodiscard]] bool PlayUntil(Game& game, const std::function<void(Game&)>& move,
                             const std::function<bool()>& isDone);
[[nodiscard]] bool WaitUntil(Game& game, const std::function<bool()>& isDone);
// Waits for the offer and watches its video, as far as the first frame of play.
void ContinueByVideo(Game& game);
// Scores, fails, continues by video, scores, fails and comes home with its winnings: twice, to the same end.
void ExpectWholeJourney(const Bot& bot);

}  // namespace zib
