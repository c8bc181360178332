/*
 * Once a frame, the highlights are laid over the shown pieces by index; the pool grows to the
 * longest chain so far, and those left over are switched off.
 */
#include "minigames/connect/ChainView.h"

namespace zib {
namespace {

void Stretch(Image& link, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  link.GetObject().position = Mix(from, to, 0.5f);
  // Dividing by one degree in radians turns the angle into degrees.
  link.GetObject().rotation = std::atan2(way.y, way.x) / Radians(1);
  // A link is made with a size: its thickness, kept as it stretches.
  if (link.size) link.size->x = Length(way);
}

}  // namespace

void ChainView::OnLateUpdate() {
  // When a piece is destroyed, its neighbours in the chain become joined by one link.
  std::erase_if(shown, [](const Handle<Node>& node) { return !node; });
  while (highlights.size() < shown.size()) highlights.push_back(highlightPrototype());
  for (std::size_t i = 0; i < highlights.size(); ++i) {
    const Highlight& highlight = highlights[i];
    const bool isUsed = i < shown.size();
    highlight.ring->SetActive(isUsed);
    highlight.knot->SetActive(isUsed);
    // The first piece has none before it to be linked to.
    highlight.link->GetObject().SetActive(isUsed && i > 0);
    if (!isUsed) continue;
    const Vec2 at = shown[i]->GetObject().position;
    highlight.ring->position = highlight.knot->position = at;
    if (i > 0) Stretch(*highlight.link, shown[i - 1]->GetObject().position, at);
  }
}

}  // namespace zib
