// Shows a chain as rings around its pieces and lines between them, which follow the pieces as they roll.
#pragma once

#include "engine/render/Image.h"
#include "minigames/connect/Node.h"

namespace zib {

struct Highlight {
  Handle<Object> ring, knot;
  // Stretched from the piece before.
  Handle<Image> link;
};

class ChainView : public Component {
 public:
  // Highlights are made as they are needed, in the board's coordinates, and are used again.
  explicit ChainView(std::function<Highlight()> highlightPrototype)
      : highlightPrototype(std::move(highlightPrototype)) {}

  void Show(Nodes chain) { shown = std::move(chain); }

 private:
  void OnLateUpdate() override;

  std::function<Highlight()> highlightPrototype;
  std::vector<Highlight> highlights;
  Nodes shown;
};

}  // namespace zib
