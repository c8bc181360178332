// The visitor's needs: drawn once, shown on the gauges, and seen in its dirt and its sleep.
#pragma once

#include "pet/BarManager.h"
#include "visit/Visitor.h"

namespace zib {

class VisitorBarManager : public Component {
 public:
  VisitorBarManager(Visitor& visitor, NeedGauges gauges) : visitor(visitor), gauges(std::move(gauges)) {}

  void Init();
  const Needs& Drawn() const { return visitor.needs; }

 private:
  void InitCharacter();
  void InitDirt();

  Visitor& visitor;
  NeedGauges gauges;
};

}  // namespace zib
