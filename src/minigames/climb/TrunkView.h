// Slides the trunk and the jungle past the pet, and brings each segment that has left back at the top.
#pragma once

#include "engine/render/Image.h"
#include "minigames/climb/Trunk.h"
#include "minigames/parts/ScrollingLayer.h"

namespace zib {

struct SegmentWidgets {
  // Mirrored for a branch on the left side.
  Handle<Object> root;
  Handle<Object> branch;
  // The leaf that a pick-up lies on, across from the branch.
  Handle<Object> shoot;
  Handle<Image> bonus;
};

struct TrunkWidgets {
  // Holds the segments.
  Handle<Object> tree;
  Handle<Object> floor;
  std::vector<SegmentWidgets> trees;
  std::vector<Handle<ScrollingLayer>> layers;
};

class TrunkView : public Component {
 public:
  static constexpr float stepHeight = 150;
  static constexpr float stepTime = 0.1f;
  // The segments that the tallest screen needs, under the pet and over it.
  static constexpr int below = 5;
  static constexpr int above = 8;

  explicit TrunkView(TrunkWidgets widgets) : widgets(std::move(widgets)) {}

  // Back at the foot of the tree at once, with no segment shown.
  void Reset();
  void Show(int height, const Segment& segment, const std::string& bonusPicture);
  void SlideTo(float height) { target = height * stepHeight; }
  const SegmentWidgets& At(int height) const {
    return widgets.trees[static_cast<std::size_t>(height) % widgets.trees.size()];
  }

 private:
  void OnUpdate() override;

  TrunkWidgets widgets;
  float climbed = 0;
  float target = 0;
};

}  // namespace zib
