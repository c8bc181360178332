/*
 * Walks a Game into the funfair and back by the controls a player would touch, and reads the
 * wheel's stop from the screen positions of its pictures.
 */
#include "journeys/FunfairPlay.h"

#include <glm/geometric.hpp>

#include "minigames/frame/LoaderGame.h"
#include "rewards/funfair/Wheel.h"

namespace zib {

Playtest& EnterFunfair(Game& game) {
  return game.Wait(1).Tap("room.city").Wait(1).Tap("city.casino").Wait(1);
}

std::string UnderThePointer(Game& game) {
  const auto distance = [&game](const WheelSegment& segment) {
    return glm::distance(game.Locate("wheel." + segment.name), game.Locate("wheel.pointer"));
  };
  return std::ranges::min(game.Find<Wheel>().Segments(), {}, distance).name;
}

std::string SpinByTouch(Game& game) {
  game.CanReach("wheel.spin") ? game.Tap("wheel.spin") : game.Tap("wheel.video").Wait(videoTime);
  game.Wait(spinTime);
  return UnderThePointer(game);
}

void ScoreAndComeHome(Game& game, int score) {
  LoaderGame& frame = game.Wait(0.5).Find<LoaderGame>();
  // Score adds to what is there, so the difference is passed: for 18 with 3 already scored, 15.
  frame.Score(score - frame.CurrentScore());
  frame.GameOver();
  frame.Quit();
  game.Wait(2);
}

}  // namespace zib
