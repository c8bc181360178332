// A short film starring the pet, with a countdown and a way to skip it.
#pragma once

#include "engine/resources/Data.h"
#include "engine/ui/Kit.h"

namespace zib {

// A record of data/interludes.json: the set models/Interlude/<name>.json, moved by the clip <name> of
// clips/Interlude.json, with the star standing on its part "star".
struct Film {
  // Every film takes as long as a video that pays a reward.
  static constexpr float length = 5;

  struct Cue {
    float at;
    std::string name;
  };
  struct Burst {
    float at;
    std::string part;
    std::string effect;
  };
  struct Loop {
    std::string part;
    std::string clip;
  };

  // `isCue` tells the names that the star answers to.
  static std::vector<Film> ReadAll(const Data& file, const std::function<bool(std::string_view)>& isCue);

  std::string name;
  // From the star's feet to the tips of its ears.
  float starHeight;
  std::vector<Cue> cues;
  // Particle effects of data/particles, played on parts of the set.
  std::vector<Burst> bursts;
  // Parts that play a looping clip of their own, such as a butterfly's wings.
  std::vector<Loop> loops;
};

// Stands the film's star at `place`, and answers how to give it each cue.
using Casting = std::function<std::function<void(std::string_view cue)>(Object& place, const Film& film)>;

struct InterludeScreen {
  Handle<Object> root;
  Handle<Image> ring;
  Handle<Label> seconds;
};

// Without a casting the set plays without its star.
InterludeScreen BuildInterludeScreen(Object& parent, const Film& film, const Casting& casting,
                                     std::function<void()> onSkip);

}  // namespace zib
