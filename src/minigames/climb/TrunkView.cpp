/*
 * Keeps segments at fixed heights inside the tree and lowers the whole tree as the pet climbs, at
 * a steady speed towards `target`.
 */
#include "minigames/climb/TrunkView.h"

namespace zib {

void TrunkView::Reset() {
  // Setting both skips the slide, so a restart does not scroll back down.
  climbed = target = 0;
  for (const SegmentWidgets& segment : widgets.trees) segment.root->Hide();
}

void TrunkView::Show(int height, const Segment& segment, const std::string& bonusPicture) {
  const SegmentWidgets& shown = At(height);
  shown.root->Show();
  shown.root->position.y = static_cast<float>(height) * stepHeight;
  shown.root->scale.x = Sign(segment.side);
  shown.shoot->SetActive(segment.hasBonus);
  shown.bonus->GetObject().SetActive(segment.hasBonus);
  if (segment.hasBonus) shown.bonus->SetPicture(bonusPicture);
}

void TrunkView::OnUpdate() {
  // Moves 150 / 0.1 = 1500 units a second and stops at the target; quick taps just push the target
  // further.
  climbed = std::min(climbed + stepHeight / stepTime * DeltaTime(), target);
  widgets.tree->position.y = widgets.floor->position.y = -climbed;
  // Hidden from 6 * 150 = 900 units on.
  widgets.floor->SetActive(climbed < (below + 1) * stepHeight);
  for (const Handle<ScrollingLayer>& layer : widgets.layers) layer->ScrollTo(climbed);
}

}  // namespace zib
