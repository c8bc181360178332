// One tile of the memory board, which turns over to show whether the pet is under it.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Ease.h"

namespace zib {

struct MemoryBlockWidgets {
  // Holds the two sides, and is what turns.
  Handle<Object> card;
  Handle<Object> cover, face;
  Handle<ClipPlayer> answerAnims;
};

class MemoryBlock : public Component {
 public:
  // From `Prepare` until it starts to turn back.
  static constexpr float showTime = 1;

  MemoryBlock(bool isWhite, MemoryBlockWidgets widgets) : isWhite(isWhite), widgets(std::move(widgets)) {}

  // Shows the pet for a moment, if it has one.
  void Prepare();
  // Turns it up for good.
  void Turn();
  bool IsRotated() const { return isRotated; }

  // The pet is under it.
  const bool isWhite;
  Signal<> clicked;

 private:
  void RotateTo(float degrees, float seconds, Ease ease);

  MemoryBlockWidgets widgets;
  // About its level axis: 0 is face down, and 180 face up.
  float angle = 0;
  bool isRotated = false;
};

}  // namespace zib
