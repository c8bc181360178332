// The pet on the staircase: its hops, what it picks up, its fall into the sea and its way back.
#pragma once

#include "minigames/carrothop/CarrotHopGameManager.h"
#include "minigames/frame/GamePet.h"
#include "minigames/parts/TimeBar.h"

namespace zib {

// Its value is the number of steps.
enum class Hop { Small = 1, Big };

struct HopperWidgets {
  Handle<GamePet> pet;
  Handle<Object> shadow;
  // Keeps the pet afloat after a fall, this far below the step that it missed.
  Handle<Object> ring;
  float seaDepth = 0;
};

class CarrotHopPlayerManager : public Component {
 public:
  CarrotHopPlayerManager(MiniGame& game, const CarrotHopTuning& tuning, CarrotHopGameManager& gameManager,
                         TimeBar& timeBar, HopperWidgets widgets)
      : game(game), tuning(tuning), gameManager(gameManager), timeBar(timeBar), widgets(std::move(widgets)) {}

  // Does nothing in mid-air or in the sea.
  void DoMove(Hop hop);
  // Where it stands, or is about to land.
  int Step() const { return step; }

  // It has set off for a new step, or been put on one, that far from the last.
  Signal<Vec2> jumped;

 private:
  enum class State { Ready, Hopping, Fallen };

  void OnStart() override;
  void GoTo(int newStep);
  void CheckIfOnPlatform();
  void Stand();
  // False when nothing lies there.
  bool PickUp(int fromStep);
  void LaunchGameOver();
  void Splash();
  void Continue();

  MiniGame& game;
  const CarrotHopTuning& tuning;
  CarrotHopGameManager& gameManager;
  TimeBar& timeBar;
  HopperWidgets widgets;
  State state = State::Ready;
  int step = 0;
};

}  // namespace zib
