// The pieces that a finger has linked, and what becomes of them when it reaches another.
#pragma once

#include "minigames/connect/Node.h"

namespace zib {

struct ChainRules {
  bool canLinkDifferenceNode = false;
  // The least length at which a chain may close on its first piece; below 3, never.
  int canCircuitLinkOn = 0;
};

class Chain {
 public:
  enum class Step { Nothing, Linked, Back, Crossed };

  explicit Chain(const ChainRules& rules) : rules(rules) {}

  // The first piece begins the chain.
  Step Reach(Node& node);
  // Cut wherever the element changes.
  std::vector<MatchNode> Runs() const;

  Nodes entries;

 private:
  bool MayCloseOn(const Node& node) const;

  ChainRules rules;
};

}  // namespace zib
