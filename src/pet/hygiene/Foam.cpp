/*
 * Keeps a loose layer of foam images on one patch. Lather adds a blob where there is a gap, and
 * Rinse lets all of them slide off, shrink and destroy themselves.
 */
#include "pet/hygiene/Foam.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Kit.h"

namespace zib {
namespace {

// In blob sizes.
constexpr float leastGap = 0.45f;
constexpr float slide = 1.1f;

constexpr float mostTilt = 40;
constexpr float longestHold = 0.7f;
constexpr float slideTime = 0.6f;

}  // namespace

void Foam::Lather(Vec2 world) {
  Vec2 at = GetObject().ToWorld().Inverse() * world;
  // Pulls a point outside the ellipse back to its edge: with a reach of (100, 100), the point
  // (200, 0) measures 2 and becomes (100, 0).
  at /= std::max(1.f, Length(at / reach));
  // Blobs destroyed by OnDisable leave empty handles, which the gap test would dereference.
  std::erase_if(clinging, [](const Handle<Object>& blob) { return !blob; });
  const auto isInTheWay = [&](const Handle<Object>& blob) {
    return Length(blob->position - at) < leastGap * blobSize;
  };
  if (std::ranges::any_of(clinging, isInTheWay)) return;

  Random& random = GetEngine().effectsRandom;
  Object& blob = AddImage(GetObject(), {.name = "foam",
                                        .picture = "Atlas/Care/foam",
                                        .at = at,
                                        .size = Vec2{blobSize * random.Float(0.8f, 1.15f)}})
                     .GetObject();
  blob.rotation = random.Float(-mostTilt, mostTilt);
  PopIn(blob);
  clinging.emplace_back(blob);
}

void Foam::Rinse() {
  // The list is emptied first, so new foam can settle while the old still runs off.
  for (const Handle<Object>& blob : std::exchange(clinging, {})) {
    if (!blob) continue;
    TweenDef runOff{.duration = slideTime,
                    .ease = Ease::InQuad,
                    .delay = GetEngine().effectsRandom.Float(0, longestHold)};
    MoveTo(*blob, blob->position - Vec2{0, slide * blobSize}, runOff);
    runOff.onComplete = [blob] { blob->Destroy(); };
    ScaleTo(*blob, Vec2{0}, runOff);
  }
}

}  // namespace zib
