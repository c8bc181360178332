// One piece on a board: its kind, its cell, and its move to another place.
#pragma once

#include "engine/scene/Object.h"

namespace zib {

class Node : public Component {
 public:
  // In the board's units, and units a second.
  void PrepareMoveTarget(Vec2 target, float speed);
  void StartMoveToTarget();
  void Kill() { GetObject().Destroy(); }

  // Neighbours in a chain that share it are matched together.
  int element = 0;
  // Which of the board's templates it was made from.
  int typeIndex = 0;
  int x = 0;
  int y = 0;
  bool isMatched = false;
  // Waits for its turn to go, and can no longer be linked.
  bool isClearing = false;
  bool isMoving = false;
  float moveDuration = 0;

 private:
  std::optional<Vec2> moveTarget;
};

using Nodes = std::vector<Handle<Node>>;

struct MatchNode {
  int element;
  Nodes matches;
};

}  // namespace zib
