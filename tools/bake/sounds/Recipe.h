// One sound as its file describes it, with the written lines spelt out into timed notes.
#pragma once

#include <vector>

#include "bake/sounds/Instrument.h"

namespace zib::bake {

struct Note {
  const Instrument* instrument;
  float start = 0;
  // Until the release begins.
  float length = 0;
  float attack = 0;
  float level = 1;
  // In hertz. The note glides through its pitches and its vowels, each spread evenly over its length.
  std::vector<float> pitches;
  std::vector<Instrument::Vowel> vowels;
  Wobble vibrato;
  Wobble tremolo;
};

struct Recipe {
  // The notes point into `instruments`.
  static Recipe Read(const Data& data, const Instruments& instruments);

  std::vector<Note> notes;
  // Decibels from the loudness that all sounds share.
  float loudness = 0;
  float echo = 0;
  // Seconds; 0 for a sound that plays once.
  float loop = 0;
};

}  // namespace zib::bake
