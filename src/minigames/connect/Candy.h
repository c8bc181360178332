// A candy in the jar. It may carry a bomb, or a clock that counts down.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "minigames/connect/Node.h"

namespace zib {

struct CandyWidgets {
  Handle<ClipPlayer> look;
  // The gloss, the bomb and the clock, which do not roll with it.
  Handle<Object> upright;
  Handle<Object> bomb;
  Handle<ClipPlayer> clock;
  Handle<Label> timer;
};

class Candy : public Node {
 public:
  explicit Candy(CandyWidgets widgets) : widgets(std::move(widgets)) {}

  // A board of candies holds no other pieces.
  static Candy& Of(Node& node) { return static_cast<Candy&>(node); }

  const CandyWidgets widgets;

 private:
  void OnLateUpdate() override { widgets.upright->rotation = -GetObject().rotation; }
};

}  // namespace zib
