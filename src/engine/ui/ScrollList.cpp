/*
 * Scrolls by moving `content` along one axis inside a clipped box. A drag shifts the offset at
 * once and drops any target; letting go turns the smoothed finger speed into a new target, to
 * which OnUpdate glides. Targets go through Clamped, so a list pulled past its end comes back.
 */
#include "engine/ui/ScrollList.h"

#include "engine/scene/Scene.h"

namespace zib {
namespace {

// A flick carries as far as its speed would in this time.
constexpr float coastTime = 0.3f;
constexpr float glideRate = 9;
constexpr float speedSmoothing = 0.4f;
constexpr float pullPastEnd = 0.35f;

}  // namespace

void ScrollList::OnCreate() {
  GetObject().clip = Box();
  dragged.Connect([this](Vec2 movement) { Drag(movement); });
  dragEnded.Connect([this] { Settle(); });
}

// With a vertical size of 600, a margin of 50 and items from y 200 down to -800, reach is 250 and
// the offset runs from 50 to 550. Items too few to fill the box put least above most, and rest
// midway.
float ScrollList::Clamped(float offset) const {
  if (content->Children().empty()) return 0;
  const auto place = [this](const auto& item) { return item->position[Axis()]; };
  const auto [low, high] = std::ranges::minmax_element(content->Children(), {}, place);
  const float reach = list.centers ? 0 : list.size[Axis()] / 2 - list.margin;
  const float least = reach - place(*high);
  const float most = -reach - place(*low);
  return least <= most ? std::clamp(offset, least, most) : (least + most) / 2;
}

void ScrollList::Drag(Vec2 movement) {
  isHeld = true;
  target.reset();
  float& offset = content->position[Axis()];
  const float along = GetObject().ToWorld().Inverse().Along(movement)[Axis()];
  const float step = offset == Clamped(offset) ? along : along * pullPastEnd;
  offset += step;
  movedThisFrame += step;
}

void ScrollList::Settle() {
  isHeld = false;
  target = Clamped(content->position[Axis()] + std::exchange(speed, 0) * coastTime);
  if (!list.centers || content->Children().empty()) return;
  const auto distance = [this](const auto& item) { return std::abs(item->position[Axis()] + *target); };
  CenterOn(**std::ranges::min_element(content->Children(), {}, distance));
}

void ScrollList::CenterOn(Object& item) {
  target = Clamped(-item.position[Axis()]);
  centered.Raise(item);
}

void ScrollList::JumpTo(Object& item) {
  content->position[Axis()] = Clamped(-item.position[Axis()]);
  CenterOn(item);
}

void ScrollList::OnUpdate() {
  const float seconds = GetScene().RealDeltaTime();
  const float moved = std::exchange(movedThisFrame, 0);
  // A finger that rests before it lifts mixes in zeros here, so the flick dies away.
  if (isHeld && seconds > 0) speed = Mix(speed, moved / seconds, speedSmoothing);
  if (!target) return;
  const float goal = *target;
  float& offset = content->position[Axis()];
  // The exponential frees the glide from the frame rate: two short frames cover what one long
  // frame would.
  offset = Mix(goal, offset, std::exp(-glideRate * seconds));
  if (std::abs(offset - goal) < 0.5f) {
    offset = goal;
    target.reset();
  }
}

}  // namespace zib
