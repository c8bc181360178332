// Looks for chains: draws one until the player has cleared a first, and shakes a jar that holds none.
#pragma once

#include "minigames/connect/BoardControllerLineLinkPhysic.h"

namespace zib {

class CandyCoach : public Component {
 public:
  CandyCoach(const LoaderGame& frame, const ConnectTuning& tuning, BoardControllerLineLinkPhysic& board,
             CeilAndFloorControls& bomb, Object& hand, ChainView& ghost)
      : frame(frame), tuning(tuning), board(board), bomb(bomb), hand(hand), ghost(ghost) {}

 private:
  void OnStart() override;
  // A panel that opens in mid-demonstration takes the hand away at once.
  void OnUpdate() override {
    if (!frame.IsPlaying()) HideHint();
  }
  Routine Demonstrate(float delay);
  Routine Draw(Nodes chain);
  void HideHint();
  void CheckStuck();

  // One that is just long enough, through the clock if there is such a chain; or none.
  Nodes FindChain() const;
  bool Grow(Nodes& chain) const;
  bool MayLink(const Nodes& chain, const Node& end, const Node& next) const;
  // Nobody is drawing a chain, and no panel covers the jar.
  bool IsWatched() const { return board.Linked().empty() && frame.IsPlaying(); }

  const LoaderGame& frame;
  const ConnectTuning& tuning;
  BoardControllerLineLinkPhysic& board;
  CeilAndFloorControls& bomb;
  Object& hand;
  ChainView& ghost;
  float stuckFor = 0;
};

}  // namespace zib
