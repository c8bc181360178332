#include "platform/InterludeVideos.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "platform/screens/InterludeScreen.h"

namespace zib {
namespace {

constexpr float loadTime = 0.25f;
constexpr float length = 5;

}  // namespace

void InterludeVideos::Load() {
  if (IsInitialized() && !isLoaded && !IsPending("Loaded"))
    After("Loaded", loadTime, [this] { isLoaded = true; });
}

void InterludeVideos::Show() {
  if (!IsReady() || playing) return;
  isLoaded = false;
  const InterludeScreen screen =
      BuildInterludeScreen(GetEngine().Overlay().Root(), [this] { Finish(skipped); });
  playing = screen.root;
  const auto countDown = [screen](float progress) {
    screen.ring->SetFillAmount(1 - progress);
    screen.seconds->SetNumber(static_cast<int>(std::ceil(length * (1 - progress))));
  };
  countDown(0);
  Tween(*playing, TweenChannel::Other, {.duration = length, .onComplete = [this] { Finish(finished); }},
        countDown);
}

void InterludeVideos::Finish(const Signal<>& outcome) {
  if (!playing) return;
  playing->Destroy();
  GetEngine().resources.UnloadUnused();
  outcome.Raise();
}

}  // namespace zib
