// The whack-a-mole: sends items up the pipes ever faster, and says what a tap on each is worth.
#pragma once

#include "minigames/parts/Countdown.h"
#include "minigames/tap/Pipe.h"

namespace zib {

class TapTimer : public Component {
 public:
  TapTimer(MiniGame& game, const TapTuning& tuning, Countdown& countdown, std::vector<Handle<Pipe>> pipes,
           Object& tuto)
      : game(game), tuning(tuning), countdown(countdown), pipes(std::move(pipes)), tuto(tuto) {}

 private:
  void OnStart() override;
  void Begin();
  void Pipes();
  void PointAt(const Pipe& pipe, TapItem item);
  void Take(TapItem item, Vec2 at);

  MiniGame& game;
  TapTuning tuning;
  Countdown& countdown;
  std::vector<Handle<Pipe>> pipes;
  // Gone after the first tap on an item.
  Handle<Object> tuto;
  float time = 0;
};

}  // namespace zib
