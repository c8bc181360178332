#include "platform/screens/InterludeScreen.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Puppet.h"
#include "engine/audio/AudioSource.h"

namespace zib {

InterludeScreen BuildInterludeScreen(Object& parent, std::function<void()> onSkip) {
  Object& root = AddBlocker(parent, {.name = "video"});
  root.Add<AudioSource>("Ui/interlude").Play();

  Object& meadow = root.AddChild();
  BuildPuppet(meadow, parent.GetScene().GetEngine().resources.Read("models/Interlude"));
  meadow.Add<ClipPlayer>("Interlude", "Parade").Play();
  for (const auto& marcher : meadow.Find("parade")->Children()) {
    // Each at a pace of its own, so that they fall out of step.
    const float pace = 1 + marcher->position.x / 3000;
    marcher->Add<ClipPlayer>("Interlude", "Hop").Play({.speed = pace});
  }

  Object& bar = root.AddChild({.at = {0, 566}, .anchor = Anchor::Top});
  AddButton(bar, {.name = "video.skip",
                  .at = {-180, 0},
                  .size = {320, 96},
                  .tone = Tone::Warning,
                  .icon = KitPicture("close"),
                  .text = Localized(root, "Skip"),
                  .onClick = std::move(onSkip)});
  Object& clock = bar.AddChild({.at = {276, 0}});
  // A pill is a disc only at the size at which it was drawn.
  AddPill(clock, {0, 0}, Vec2{96}, palette::white).GetObject().scale = Vec2{1.25f};
  AddImage(clock, {.picture = KitPicture("ring"), .color = palette::hollow});
  Image& ring = AddImage(clock, {.picture = KitPicture("ring"), .color = palette::Main(Tone::Selected)});
  ring.fill = Image::Fill::Clockwise;
  return {root, ring, AddLabel(clock, {.name = "video.seconds", .box = Vec2{64}, .style = {.size = 54}})};
}

}  // namespace zib
