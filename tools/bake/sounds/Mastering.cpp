#include "bake/sounds/Mastering.h"

#include <algorithm>

namespace zib::bake {
namespace {

// In decibels of full scale. The room above the peak is for the sounds that play at the same time.
constexpr float sharedLoudness = -17;
constexpr float highestPeak = -4;
constexpr float silence = -60;

float Amplitude(float decibels) { return std::pow(10.f, decibels / 20); }

// Delays without a common beat, each duller every time round, blur into a small room.
void AddEcho(Samples& signal, float amount) {
  constexpr float delays[] = {0.067f, 0.103f, 0.149f};
  constexpr float feedback = 0.42f, brightness = 0.35f, tail = 1.2f;
  signal.resize(signal.size() + SampleCount(tail));
  const Samples dry = signal;
  for (float delay : delays) {
    Samples line(SampleCount(delay));
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      float& slot = line[i % line.size()];
      dulled = Mix(dulled, slot, brightness);
      slot = dry[i] + dulled * feedback;
      signal[i] += dulled * amount / std::ssize(delays);
    }
  }
}

// What rings past the end is heard at the start.
void CloseLoop(Samples& signal, std::size_t length) {
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

// The ear judges a short sound by its loudest moment.
float Loudness(const Samples& signal) {
  const std::size_t moment = SampleCount(0.1);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i] - (i < moment ? 0 : signal[i - moment] * signal[i - moment]);
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / moment));
}

void Level(Samples& signal, float loudness) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  if (peak == 0) return;
  const float gain = std::min(Amplitude(loudness) / Loudness(signal), Amplitude(highestPeak) / peak);
  for (float& sample : signal) sample *= gain;
}

void TrimEnd(Samples& signal) {
  const float audible = Amplitude(silence);
  while (signal.size() > 1 && std::abs(signal.back()) < audible) signal.pop_back();
  const std::size_t fade = std::min(signal.size(), SampleCount(0.005));
  for (std::size_t i = 0; i < fade; ++i) signal.rbegin()[i] *= SoftRamp(static_cast<float>(i) / fade);
}

}  // namespace

Samples Master(Samples signal, const Recipe& recipe) {
  if (recipe.echo > 0) AddEcho(signal, recipe.echo);
  if (recipe.loop > 0) CloseLoop(signal, SampleCount(recipe.loop));
  Level(signal, sharedLoudness + recipe.loudness);
  if (recipe.loop == 0) TrimEnd(signal);
  return signal;
}

}  // namespace zib::bake
