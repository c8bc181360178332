// What a note sounds like: sine partials, a band of noise, or a voice that sings vowels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Data.h"

namespace zib::bake {

// A wobble of pitch or of level.
struct Wobble {
  static Wobble Read(const Data& data);

  float rate = 0;
  float depth = 0;
};

struct Instrument {
  struct Partial {
    float ratio;
    float level;
    // Seconds to fall to about a third; 0 holds the level.
    float decay;
  };

  struct Vowel {
    // The two resonances of the mouth, in hertz.
    Vec2 formants;
    float level;
  };

  struct Noise {
    float level = 0;
    // The band's centre over its width.
    float focus = 1;
    float decay = 0;
  };

  static std::map<std::string, Instrument> ReadAll(const Data& file);

  std::vector<Partial> partials;
  Noise noise;
  std::map<char, Vowel> vowels;
  float attack = 0;
  float release = 0;
  Wobble vibrato;
};

using Instruments = std::map<std::string, Instrument>;

}  // namespace zib::bake
