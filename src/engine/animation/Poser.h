// Ties the tracks of clips to the parts of one object, samples poses from them and puts poses on it.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace zib {

// For every channel, how far it is from rest; all zeros change nothing.
using Pose = std::vector<float>;

class Poser {
 public:
  // A part's state when a clip first names it is its rest.
  void Bind(const Clip& clip, Object& root);

  // Without a clip, the rest pose.
  void Sample(const Clip* clip, float time, Pose& pose) const;
  void Blend(const Pose& from, float t, Pose& to) const;
  // Lays `upper` over `pose`.
  void Stack(const Pose& upper, Pose& pose) const;
  void Apply(const Pose& pose) const;

 private:
  struct Channel {
    Track::Target target;
    Handle<Object> part;
    // The number of the part that it moves, if it is that simple.
    float* member = nullptr;
    float rest = 0;
    // For Show: the children to choose from, and whether each is shown at rest.
    std::vector<std::pair<Handle<Object>, bool>> choices;

    bool IsChoice() const { return target.property == Track::Property::Show; }
    bool IsFactor() const;
    float ChoiceOf(const std::string& child) const;
    void Apply(float offset) const;
  };

  std::size_t ChannelFor(const Track& track, Object& root);

  std::vector<Channel> channels;
  std::map<Track::Target, std::size_t> channelByTarget;
  std::map<const Clip*, std::vector<std::size_t>> channelsByClip;
};

}  // namespace zib
