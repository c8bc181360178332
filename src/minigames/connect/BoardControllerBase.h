// A board of pieces: finds the one under the finger, and can fill a grid in which nothing matches yet.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Physics2D.h"
#include "minigames/connect/Node.h"

namespace zib {

struct BoardDef {
  // Paths of the scene's templates.
  std::vector<std::string> nodePrototypes;
  int matchCount = 3;
  int gridWidth = 6;
  int gridHeight = 4;
  Vec2 cell{50};
  // The grid's pieces begin one grid height above their cells, ready to come down at `dropSpeed`.
  bool isDropInitNodes = false;
  float dropSpeed = 0.5f;
};

class BoardControllerBase : public Component {
 public:
  enum class State { Idle, Clearing, Dropping, Dead };
  static constexpr int minMatchCount = 2;

  explicit BoardControllerBase(BoardDef def) : def(std::move(def)) {}

  State CurrentState() const { return currentState; }
  // By column, then by row.
  const std::vector<Nodes>& Grid() const { return nodes; }

  // A chain has gained its second piece, and has been let go after that.
  Signal<> onStartMoveNode;
  Signal<> onEndMovingNode;
  Signal<const MatchNode&> onNodeMatch;

 protected:
  void OnCreate() override { Init(); }
  virtual void Init();
  virtual void EndMovingNode();

  // None for a template that makes no piece.
  Handle<Node> MakeNode(int typeIndex);
  Physics2D& Physics() const;
  void FindInputRay();
  Handle<Node> FindTouchedNode(Vec2 point, const Node* exceptNode = nullptr) const;

  BoardDef def;
  State currentState = State::Idle;
  bool isInitializing = false;
  bool isStartMoveNodeOnce = false;
  // Where the finger points in the physics space, and the same pulled into the grid.
  Vec2 defaultRay{0};
  Vec2 ray{0};

 private:
  Routine InitRoutine();
  void InitGrid();
  void InitNode(bool isDropping);
  Handle<Node> MakeNodeFor(int x, int y);
  void DropPrototype(int typeIndex);
  bool CompletesRun(int x, int y, int typeIndex) const;

  std::vector<Nodes> nodes;
  Rect bound;
};

}  // namespace zib
