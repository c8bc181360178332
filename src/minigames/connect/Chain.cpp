/*
 * Reach compares a piece with the end of the chain and then adds it, takes the last one off,
 * reports a crossing or does nothing; Runs splits the result by element.
 */
#include "minigames/connect/Chain.h"

namespace zib {
namespace {

constexpr int farthestCells = 5;
constexpr int shortestCircuit = 3;

bool IsNear(const Node& node, const Node& last) {
  return &node != &last && std::abs(node.x - last.x) <= farthestCells &&
         std::abs(node.y - last.y) <= farthestCells;
}

}  // namespace

Chain::Step Chain::Reach(Node& node) {
  std::erase_if(entries, [](const Handle<Node>& entry) { return !entry; });
  if (node.isClearing) return Step::Nothing;
  if (!entries.empty()) {
    const Node& last = *entries.back();
    const bool hasLink = entries.size() > 1;
    if (!IsNear(node, last)) return Step::Nothing;
    // Tested before the crossing, since this piece is in the chain too: after A, B, C, reaching B
    // takes C off.
    if (hasLink && &node == entries[entries.size() - 2].Get()) {
      entries.pop_back();
      return Step::Back;
    }
    // After A, B, C, A the chain is a ring, which can be undone but not lengthened.
    const bool isClosed = hasLink && &last == entries.front().Get();
    if (isClosed) return Step::Nothing;
    if (std::ranges::count(entries, &node, &Handle<Node>::Get) > 0 && !MayCloseOn(node)) return Step::Crossed;
    if (!rules.canLinkDifferenceNode && node.typeIndex != last.typeIndex) return Step::Nothing;
  }
  entries.emplace_back(node);
  return Step::Linked;
}

bool Chain::MayCloseOn(const Node& node) const {
  // With a limit of 4, A, B, C, D may close on A, but A, B, C may not.
  return &node == entries.front().Get() && rules.canCircuitLinkOn >= shortestCircuit &&
         std::ssize(entries) >= rules.canCircuitLinkOn;
}

std::vector<MatchNode> Chain::Runs() const {
  std::vector<MatchNode> runs;
  for (const Handle<Node>& node : entries) {
    if (!node) continue;
    if (runs.empty() || runs.back().element != node->element) runs.push_back({node->element});
    runs.back().matches.push_back(node);
  }
  return runs;
}

}  // namespace zib
