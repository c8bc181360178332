// The climber: each tap takes the pet a step up on that side, to a point, a pick-up or a branch.
#pragma once

#include <optional>

#include "minigames/climb/Climber.h"
#include "minigames/climb/TrunkView.h"
#include "minigames/parts/Prizes.h"

namespace zib {

class Climb : public Component {
 public:
  Climb(MiniGame& game, Countdown& timer, Climber player, TrunkView& view, Object& camera, Object& tuto);

  void Left() { Move(Side::Left); }
  void Right() { Move(Side::Right); }
  // What the next step leads to.
  Segment Next() { return trunk.At(height + 1); }

  const std::vector<Prize> bonus;

 private:
  void OnStart() override;
  void Begin();
  void Move(Side side);
  void Position();
  void Show(int segmentHeight);
  void PickUp(const Prize& prize);
  void Fall(Side side);
  void ShowTuto();

  MiniGame& game;
  Countdown& timer;
  Climber player;
  TrunkView& view;
  Object& camera;
  Object& tuto;
  // The hint asks for a step to the left, then for one to the right, and is then done.
  std::optional<Side> tutoSide = Side::Left;
  Prizes prizes;
  Trunk trunk;
  int height = 0;
  bool isFalling = false;
};

}  // namespace zib
