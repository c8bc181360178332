// Plays one sound at a time: a new one cuts off the last, and it falls silent when it stops being live.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace zib {

class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = {}, SoundDef sound = {}) : clip(std::move(clip)), sound(sound) {}

  void Play();
  void Stop();
  bool IsPlaying() const;

  std::string clip;
  SoundDef sound;

 private:
  void OnDisable() override { Stop(); }

  Audio::VoiceId voice = 0;
};

}  // namespace zib
