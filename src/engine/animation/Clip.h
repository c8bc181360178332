// Keyframed motion for the named parts of an object, relative to their rest pose.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/resources/Resources.h"

namespace zib {

struct Track {
  enum class Property { X, Y, Z, Rotation, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Alpha, Shape, Show };

  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
    std::optional<Ease> ease;
    // For Show.
    std::string child;
  };

  // What the track moves; an empty part is the animated object itself.
  struct Target {
    std::string part;
    Property property;
    int shape = 0;

    auto operator<=>(const Target&) const = default;
  };

  // The last key that is not after `time`, or the first.
  const Key& KeyAt(float time) const;
  float ValueAt(float time) const;

  Target target;
  std::vector<Key> keys;
  // Kept to name the file and field when the part turns out not to exist.
  Data source;
};

struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

// The clips of one file or folder of assets/clips.
class ClipSet {
 public:
  static std::shared_ptr<const ClipSet> Load(Resources& resources, std::string_view name);
  // Starts reading the set on a worker, for the next Load to take up.
  static void LoadSoon(Resources& resources, std::string_view name);

  explicit ClipSet(const std::vector<Data>& defs);

  const Clip* Find(std::string_view name) const;

 private:
  const Clip& Read(const Data& def, const std::vector<Data>& defs);

  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace zib
