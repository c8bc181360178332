/*
 * Play ends the last voice even when the component is not live, and keeps the new voice's id for
 * Stop and IsPlaying.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

namespace zib {

void AudioSource::Play() {
  Stop();
  if (IsLive()) voice = GetEngine().audio.Play(clip, sound);
}

void AudioSource::Stop() { GetEngine().audio.Stop(voice); }

bool AudioSource::IsPlaying() const { return GetEngine().audio.IsPlaying(voice); }

}  // namespace zib
