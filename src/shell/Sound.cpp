/*
 * Plays single effects by clip name, while the vacuum and the shower have looping sources of their
 * own, made at creation.
 */
#include "shell/Sound.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr int oneBubbleIn = 4;
constexpr int bubbleClips = 3;

}  // namespace

void Sound::OnCreate() {
  vacuum = GetObject().Add<AudioSource>("Sound/vacuum", SoundDef{.loop = true});
  shower = GetObject().Add<AudioSource>("Sound/shower", SoundDef{.loop = true});
}

void Sound::Play(std::string_view clip) { GetEngine().audio.Play(fmt::format("Sound/{}", clip)); }

void Sound::Bubble() {
  Random& random = GetEngine().random;
  // Of the draws 0 to 3 only 1 sounds, about one call in four.
  if (random.Int(0, oneBubbleIn) == 1) Play(fmt::format("bubble{}", random.Int(0, bubbleClips) + 1));
}

void Sound::Vacuum() {
  // Repeated calls let the running loop go on instead of restarting it.
  if (!vacuum->IsPlaying()) vacuum->Play();
}

}  // namespace zib
