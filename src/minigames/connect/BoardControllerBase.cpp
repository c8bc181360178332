/*
 * Fills a grid with pieces made from scene templates, choosing them so that no run is complete at
 * the start where that can be avoided. Creation goes column by column, each from its lowest row,
 * and the check for runs depends on that order. Derived boards can replace `Init` and still use
 * the helpers that make a piece, read the finger and find the piece under it.
 */
#include "minigames/connect/BoardControllerBase.h"

#include "engine/Engine.h"

namespace zib {

void BoardControllerBase::Init() {
  isInitializing = true;
  Run(InitRoutine());
}

Routine BoardControllerBase::InitRoutine() {
  InitGrid();
  InitNode(def.isDropInitNodes);
  co_await NextFrame{};
  currentState = State::Dropping;
}

void BoardControllerBase::InitGrid() {
  // `matchCount` comes first because the grid's sizes are raised to it: 1 by 1 with a count of 1
  // becomes 2 by 2 with a count of 2.
  def.matchCount = std::max(def.matchCount, minMatchCount);
  def.gridWidth = std::max(def.gridWidth, def.matchCount);
  def.gridHeight = std::max(def.gridHeight, def.matchCount);
  nodes.assign(def.gridWidth, Nodes(def.gridHeight));
}

void BoardControllerBase::InitNode(bool isDropping) {
  const Vec2 size = def.cell * Vec2{def.gridWidth, def.gridHeight};
  bound = Physics().ToSpace(GetObject()) * Rect{Vec2{0}, size};
  for (int x = 0; x < def.gridWidth; ++x) {
    for (int y = 0; y < def.gridHeight; ++y) {
      const Handle<Node> node = nodes[x][y] = MakeNodeFor(x, y);
      // No template is left that makes a piece, so the remaining cells stay empty.
      if (!node) return;
      node->x = x;
      node->y = y;
      const Vec2 place = def.cell * Vec2{x, y};
      // With 4 rows of 50, a dropping piece starts 200 above its cell.
      node->GetObject().position = place + Vec2{0, isDropping ? size.y : 0};
      if (isDropping) node->PrepareMoveTarget(place, def.dropSpeed);
    }
  }
}

// Draws among the templates that complete no run here. One that fails to make a piece is dropped
// and the draw repeated on the shorter list, so the loop ends at the latest when the list is
// empty.
Handle<Node> BoardControllerBase::MakeNodeFor(int x, int y) {
  while (!def.nodePrototypes.empty()) {
    const int count = static_cast<int>(def.nodePrototypes.size());
    std::vector<int> allowed;
    for (int index = 0; index < count; ++index) {
      if (!CompletesRun(x, y, index)) allowed.push_back(index);
    }
    // With too few templates a run cannot always be avoided.
    Random& random = GetEngine().random;
    const int index = allowed.empty() ? random.Int(0, count) : allowed[random.Int(0, std::ssize(allowed))];
    if (Handle<Node> node = MakeNode(index)) return node;
    DropPrototype(index);
  }
  return {};
}

// The pieces that are already there must go on naming their own templates.
void BoardControllerBase::DropPrototype(int typeIndex) {
  def.nodePrototypes.erase(def.nodePrototypes.begin() + typeIndex);
  for (const Nodes& column : nodes) {
    for (const Handle<Node>& node : column) {
      // Dropping template 1 of 0, 1 and 2 turns every 2 into a 1 and leaves the 0s.
      if (node && node->typeIndex > typeIndex) --node->typeIndex;
    }
  }
}

// Looks only at lower columns and rows, since the others are not filled yet. With a count of 3, a
// piece at x = 2 is compared with x = 1 and x = 0, while at x = 1 the edge ends the search and no
// run is possible.
bool BoardControllerBase::CompletesRun(int x, int y, int typeIndex) const {
  const auto endsRun = [&](int stepX, int stepY) {
    for (int back = 1; back < def.matchCount; ++back) {
      const int atX = x - back * stepX;
      const int atY = y - back * stepY;
      if (atX < 0 || atY < 0 || nodes[atX][atY]->typeIndex != typeIndex) return false;
    }
    return true;
  };
  return endsRun(1, 0) || endsRun(0, 1);
}

Handle<Node> BoardControllerBase::MakeNode(int typeIndex) {
  const Handle<Object> object = GetScene().Instantiate(def.nodePrototypes.at(typeIndex), GetObject());
  Node* node = object ? object->Get<Node>() : nullptr;
  if (!node) {
    // The template exists but holds no `Node`, so its object must not stay on the board.
    if (object) object->Destroy();
    return {};
  }
  node->typeIndex = typeIndex;
  return *node;
}

void BoardControllerBase::EndMovingNode() {
  // Silent for a chain that never got a second piece.
  if (isStartMoveNodeOnce) onEndMovingNode.Raise();
}

Physics2D& BoardControllerBase::Physics() const { return GetScene().Shared<Physics2D>(); }

// `defaultRay` keeps the finger's true place. In `ray`, an axis outside the grid is set half a
// cell inside the border: with a border at 0 and cells of 50, -30 becomes 25.
void BoardControllerBase::FindInputRay() {
  ray = defaultRay = Physics().FromWorld(GetEngine().touch.Position());
  for (const int axis : {0, 1}) {
    if (defaultRay[axis] < bound.min[axis]) ray[axis] = bound.min[axis] + def.cell[axis] / 2;
    if (defaultRay[axis] > bound.max[axis]) ray[axis] = bound.max[axis] - def.cell[axis] / 2;
  }
}

Handle<Node> BoardControllerBase::FindTouchedNode(Vec2 point, const Node* exceptNode) const {
  // A line of no length finds what lies at the point itself.
  for (const Hit2D& hit : Physics().LineCastAll(point, point)) {
    Node* node = hit.collider->GetObject().Get<Node>();
    if (node && node != exceptNode) return *node;
  }
  return {};
}

}  // namespace zib
