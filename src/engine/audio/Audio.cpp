/*
 * Keeps a table of voices that count down by the time passed to Update, and gives a voice an
 * OpenAL source only if the device is ready when it starts. The device opens on another thread,
 * and HasDevice picks up the result at the first Play after that is done. Update drops voices that
 * have run out, which also frees their sources. IsPlaying looks at the countdown alone, so its
 * answer does not depend on a device.
 */
#include "engine/audio/Audio.h"

#include <SDL_audio.h>
#include <al.h>
#include <alc.h>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace zib {
namespace {

// Lets the device finish a sound that started a little after its frame.
constexpr float deviceLag = 0.25f;

ALCcontext* OpenDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context) return context;
  if (device) alcCloseDevice(device);
  Log("no sound device; playing silently");
  return nullptr;
}

}  // namespace

class Audio::Clip {
 public:
  explicit Clip(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) || format.format != AUDIO_S16 ||
        format.channels != 1) {
      throw FatalError(fmt::format("{}: is damaged; bake the assets again", file.string()));
    }
    rate = format.freq;
  }
  Clip(const Clip&) = delete;
  ~Clip() { SDL_FreeWAV(samples); }

  float Seconds() const {
    // Two bytes a sample and one channel: 88200 bytes at a rate of 44100 last 1 second.
    return static_cast<float>(bytes) / sizeof(std::int16_t) / static_cast<float>(rate);
  }
  void Fill(ALuint buffer) const {
    alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(bytes), rate);
  }

 private:
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  int rate = 0;
};

struct Audio::Voice {
  float secondsLeft = 0;
  ALuint source = 0;
  ALuint buffer = 0;

  void Sound(const Clip& clip, const SoundDef& def) {
    alGenBuffers(1, &buffer);
    clip.Fill(buffer);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, def.loop);
    alSourcef(source, AL_GAIN, def.volume);
    alSourcef(source, AL_PITCH, def.pitch);
    alSourcePlay(source);
  }

  ~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
    if (source) alDeleteSources(1, &source);
    if (buffer) alDeleteBuffers(1, &buffer);
  }
};

Audio::Audio(Resources& resources, bool useDevice) : resources(resources) {
  if (useDevice) opening = std::async(std::launch::async, OpenDevice);
}

Audio::~Audio() {
  if (opening.valid()) context = opening.get();
  // Sources and buffers belong to the context, so the voices go before it.
  voices.clear();
  if (!context) return;
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

bool Audio::HasDevice() {
  // A wait of zero only polls, so a slow device does not hold up the caller. `get` leaves the
  // future invalid, so this block runs once.
  if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    context = opening.get();
    if (context) alcMakeContextCurrent(context);
    ApplyVolume();
  }
  return context != nullptr;
}

Audio::VoiceId Audio::Play(std::string_view path, const SoundDef& def) {
  const auto clip = resources.Share<Clip>(path, [&] {
    const auto file = resources.Root() / "sounds" / fmt::format("{}.wav", path);
    return exists(file) ? std::make_shared<Clip>(file) : nullptr;
  });
  // Voice ids start at 1, so 0 stands for no voice, and Stop and IsPlaying accept it.
  if (!clip) return 0;
  Voice& voice = *(voices[++lastId] = std::make_unique<Voice>());
  // A clip of 3 seconds at pitch 2 gets 1.5; a loop's infinity stays infinite however much Update
  // subtracts.
  voice.secondsLeft = def.loop ? std::numeric_limits<float>::infinity() : clip->Seconds() / def.pitch;
  if (HasDevice()) voice.Sound(*clip, def);
  if (!isPaused) played.Raise(path);
  return lastId;
}

void Audio::Stop(VoiceId id) { voices.erase(id); }

bool Audio::IsPlaying(VoiceId id) const {
  const auto voice = voices.find(id);
  return voice != voices.end() && voice->second->secondsLeft > 0;
}

void Audio::Update(float seconds) {
  for (auto& [id, voice] : voices) voice->secondsLeft -= seconds;
  // A voice that has run out stays 0.25 s longer, though IsPlaying already denies it.
  std::erase_if(voices, [](const auto& entry) { return entry.second->secondsLeft < -deviceLag; });
}

void Audio::SetPaused(bool on) {
  isPaused = on;
  ApplyVolume();
}

void Audio::SetSuspended(bool on) {
  isSuspended = on;
  ApplyVolume();
}

// Sounds run on unheard, so that none bursts out late when the silence ends.
void Audio::ApplyVolume() {
  if (context) alListenerf(AL_GAIN, isPaused || isSuspended ? 0 : 1);
}

}  // namespace zib
