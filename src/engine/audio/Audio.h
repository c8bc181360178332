// Plays sounds through OpenAL. Without a sound device everything works the same, silently.
#pragma once

#include <future>

#include "engine/core/Signal.h"
#include "engine/resources/Resources.h"

struct ALCcontext_struct;

namespace zib {

struct SoundDef {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class Audio {
 public:
  using VoiceId = std::uint64_t;

  Audio(Resources& resources, bool useDevice);
  ~Audio();

  // The sound runs on the frame clock whether or not it is heard, so that rules may ask about it.
  VoiceId Play(std::string_view path, const SoundDef& def = {});
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id) const;
  void Update(float seconds);

  // The player's choice of silence.
  void SetPaused(bool on);
  bool IsPaused() const { return isPaused; }
  // Silence while the app is in the background.
  void SetSuspended(bool on);

  // Every sound that starts audibly, by its path.
  Signal<std::string_view> played;

 private:
  class Clip;
  struct Voice;

  bool HasDevice();
  void ApplyVolume();

  Resources& resources;
  // Opening a device can take longer than all the rest of a launch.
  std::future<ALCcontext_struct*> opening;
  ALCcontext_struct* context = nullptr;
  std::map<VoiceId, std::unique_ptr<Voice>> voices;
  VoiceId lastId = 0;
  bool isPaused = false;
  bool isSuspended = false;
};

}  // namespace zib
