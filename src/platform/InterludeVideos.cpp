/*
 * Plays one film at a time behind the Videos interface. Init supplies the audience, Load makes a
 * video ready after a short delay, and Show uses that up, so another Load has to come before the
 * next Show. Finish takes the screen down and raises the signal for a film that ran out or was
 * skipped.
 */
#include "platform/InterludeVideos.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float loadTime = 0.25f;

}  // namespace

void InterludeVideos::Load() {
  if (IsInitialized() && !isLoaded && !IsPending("Loaded"))
    After("Loaded", loadTime, [this] { isLoaded = true; });
}

void InterludeVideos::Show() {
  if (!IsReady() || playing) return;
  isLoaded = false;
  const InterludeScreen screen =
      BuildInterludeScreen(GetEngine().Overlay().Root(), NextFilm(), casting, [this] { Finish(skipped); });
  playing = screen.root;
  const auto countDown = [screen](float progress) {
    screen.ring->SetFillAmount(1 - progress);
    // Rounded up, so that the last second reads 1 until it is over: 0.2 seconds left still shows
    // 1.
    screen.seconds->SetNumber(static_cast<int>(std::ceil(Film::length * (1 - progress))));
  };
  countDown(0);
  Tween(*playing, TweenChannel::Other, {.duration = Film::length, .onComplete = [this] { Finish(finished); }},
        countDown);
}

// In turn, from one that is drawn at the first showing.
const Film& InterludeVideos::NextFilm() {
  if (films.empty()) {
    films = Film::ReadAll(GetEngine().resources.Read("data/interludes"), isCue);
    nextFilm = static_cast<std::size_t>(GetEngine().effectsRandom.Int(0, static_cast<int>(films.size())));
  }
  // With 3 films and a draw of 2, the showings take films 2, 0, 1 and 2 again.
  return films[nextFilm++ % films.size()];
}

void InterludeVideos::Finish(const Signal<>& outcome) {
  if (!playing) return;
  playing->Destroy();
  GetEngine().resources.UnloadUnused();
  outcome.Raise();
}

}  // namespace zib
