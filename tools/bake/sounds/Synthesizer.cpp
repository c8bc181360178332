/*
 * Renders a recipe's notes one by one and adds them into a single growing signal. A NotePlayer
 * goes through its note sample by sample: Pitch gives the frequency, Tone and Hiss the sound at
 * it, Envelope the loudness, and the running phase in `turns` then moves on. Phase and filter
 * states carry over between samples, so a player plays once and in order. The recipe's loudness
 * and echo are not applied here.
 */
#include "bake/sounds/Synthesizer.h"

#include "engine/core/Random.h"

namespace zib::bake {
namespace {

constexpr float highestPartial = 12000;
// Close to ln 2 / 12: a vibrato depth of 1 bends the pitch by 5.78 % each way, about a semitone.
constexpr float pitchPerSemitone = 0.0578f;

// The whole turns are dropped while still in double, or a long note would lose its phase to
// rounding in float.
float Sine(double turns) { return std::sin(2 * pi * static_cast<float>(turns - std::floor(turns))); }
float Decay(float time, float decay) { return decay > 0 ? std::exp(-time / decay) : 1; }

// By ratio, as pitch is heard: halfway from 220 to 880 is 440, not 550. Both ends must be above 0.
float Blend(float from, float to, float t) { return from * std::pow(to / from, t); }

Instrument::Vowel Blend(const Instrument::Vowel& from, const Instrument::Vowel& to, float t) {
  return {Mix(from.formants, to.formants, t), Mix(from.level, to.level, t)};
}

// Needs at least one stop. With three, a progress of 0.25 gives place 0.5, halfway from the first
// to the second; 1 lands on the last.
template <typename T>
T Glide(const std::vector<T>& stops, float progress) {
  const float place = Clamp01(progress) * (stops.size() - 1);
  const auto from = static_cast<std::size_t>(place);
  return from + 1 < stops.size() ? Blend(stops[from], stops[from + 1], SoftRamp(place - from)) : stops.back();
}

// A band-pass filter that stays stable while its centre moves.
class Band {
 public:
  // `hertz` must stay below half the sample rate, where the tangent runs off. Dividing by `focus`
  // brings the peak back to 1.
  float Pass(float input, float hertz, float focus) {
    const float gain = std::tan(pi * hertz / sampleRate);
    const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / focus));
    bandState = 2 * band - bandState;
    lowState += 2 * gain * band;
    return band / focus;
  }

 private:
  float bandState = 0;
  float lowState = 0;
};

class NotePlayer {
 public:
  NotePlayer(const Note& note, float loop, std::uint32_t seed)
      : note(note), instrument(*note.instrument), loop(loop), seed(seed) {}

  void AddTo(Samples& signal) {
    const std::size_t first = SampleCount(note.start), count = SampleCount(note.length + instrument.release);
    signal.resize(std::max(signal.size(), first + count));
    for (std::size_t i = 0; i < count; ++i) {
      const float time = static_cast<float>(i) / sampleRate;
      const float hertz = Pitch(time);
      signal[first + i] += Envelope(time) * (Tone(time, hertz) + Hiss(i, time, hertz));
      turns += static_cast<double>(hertz) / sampleRate;
    }
  }

 private:
  float Pitch(float time) const {
    float hertz = Glide(note.pitches, time / note.length);
    // A whole number of turns closes the loop's seam: in 2.5 s, 440.3 Hz makes 1100.75 turns,
    // rounded to 1101, so 440.4 Hz.
    if (loop > 0 && note.pitches.size() == 1) hertz = std::round(hertz * loop) / loop;
    return hertz * (1 + note.vibrato.depth * pitchPerSemitone * Sine(note.vibrato.rate * time));
  }

  float Envelope(float time) const {
    const float dip = note.tremolo.depth * (1 - Sine(note.tremolo.rate * time)) / 2;
    const float released = SoftRamp((time - note.length) / instrument.release);
    return note.level * SoftRamp(time / note.attack) * (1 - released) * (1 - dip);
  }

  float Tone(float time, float hertz) const {
    if (!note.vowels.empty()) return Sing(Clamp01(time / note.length), hertz);
    float sum = 0;
    for (const auto& [ratio, level, decay] : instrument.partials) {
      if (ratio * hertz < highestPartial) sum += level * Decay(time, decay) * Sine(ratio * turns);
    }
    return sum;
  }

  // The mouth favours the partials near its formants. Their power is held even, or a glide would swell
  // whenever a partial crossed one.
  float Sing(float progress, float hertz) const {
    constexpr float formantWidth = 260, betweenFormants = 0.04f, breathSpent = 0.45f;
    const Instrument::Vowel vowel = Glide(note.vowels, progress);
    const float breath = 1 - breathSpent * progress * progress;
    float sum = 0, power = 0;
    for (const Instrument::Partial& partial : instrument.partials) {
      const Vec2 away = (partial.ratio * hertz - vowel.formants) / formantWidth;
      const Vec2 resonance = 1.f / (1.f + away * away);
      const float level = partial.level * (betweenFormants + resonance.x + resonance.y);
      sum += level * Sine(partial.ratio * turns);
      power += level * level;
    }
    return power > 0 ? breath * vowel.level * sum / std::sqrt(power) : 0;
  }

  float Hiss(std::size_t sample, float time, float hertz) {
    const auto& [level, focus, decay] = instrument.noise;
    if (level == 0) return 0;
    // The same place in the loop draws the same number, while the seed in the upper half gives
    // each note its own noise.
    const std::size_t place = loop > 0 ? sample % SampleCount(loop) : sample;
    const float white = Random(std::uint64_t{seed} << 32 | place).Float(-1, 1);
    // Twice, since one pass lets a sharp hiss through; then made up for what a narrow band takes away.
    const float band = bands[1].Pass(bands[0].Pass(white, hertz, focus), hertz, focus);
    return level * Decay(time, decay) * band * std::sqrt(focus * sampleRate / hertz);
  }

  const Note& note;
  const Instrument& instrument;
  float loop;
  std::uint32_t seed;
  double turns = 0;
  Band bands[2];
};

}  // namespace

Samples Synthesize(const Recipe& recipe) {
  Samples signal;
  std::uint32_t seed = 0;
  for (const Note& note : recipe.notes) NotePlayer(note, recipe.loop, ++seed).AddTo(signal);
  return signal;
}

}  // namespace zib::bake
