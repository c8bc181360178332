/*
 * Turns each distinct target of the bound clips into a channel, and handles poses as one offset
 * from rest per channel. Bind must come before Sample for a clip, as it resolves the names and
 * records the rest values. Sampled poses can then be blended and stacked as plain numbers, and
 * nothing on the object changes until Apply.
 */
#include "engine/animation/Poser.h"

#include <fmt/core.h>

#include "engine/render/Mesh.h"
#include "engine/space/Transform3D.h"

namespace zib {
namespace {

using Property = Track::Property;

// In a pose, a Show channel is 0 when left alone, this for no child, or a child's number from 1.
constexpr float showNone = -1;

float* Member(Transform3D& part, Property property) {
  switch (property) {
    case Property::X: return &part.position.x;
    case Property::Y: return &part.position.y;
    case Property::Z: return &part.position.z;
    case Property::Pitch: return &part.rotation.x;
    case Property::Yaw: return &part.rotation.y;
    case Property::Roll: return &part.rotation.z;
    case Property::ScaleX: return &part.scale.x;
    case Property::ScaleY: return &part.scale.y;
    case Property::ScaleZ: return &part.scale.z;
    case Property::Alpha: return &part.GetObject().alpha;
    default: return nullptr;
  }
}

float* Member(Object& part, Property property) {
  // A part with a 3D transform is moved through that alone, so a 2D `rotation` track on it finds
  // no member and fails when bound.
  if (auto* transform = part.Get<Transform3D>()) return Member(*transform, property);
  switch (property) {
    case Property::X: return &part.position.x;
    case Property::Y: return &part.position.y;
    case Property::Rotation: return &part.rotation;
    case Property::ScaleX: return &part.scale.x;
    case Property::ScaleY: return &part.scale.y;
    case Property::Alpha: return &part.alpha;
    default: return nullptr;
  }
}

}  // namespace

bool Poser::Channel::IsFactor() const {
  // These multiply the rest value instead of adding to it, so a part that rests at scale 2 keeps
  // its proportion.
  return target.property == Property::ScaleX || target.property == Property::ScaleY ||
         target.property == Property::ScaleZ || target.property == Property::Alpha;
}

float Poser::Channel::ChoiceOf(const std::string& child) const {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].first && choices[i].first->name == child) return static_cast<float>(i + 1);
  }
  return showNone;
}

void Poser::Channel::Apply(float offset) const {
  // `member` points into the part, so it must not be written through once the part is gone.
  if (!part) return;
  if (member) {
    *member = IsFactor() ? rest * (1 + offset) : rest + offset;
  } else if (target.property == Property::Shape) {
    part->Get<Mesh>()->SetShapeWeight(target.shape, rest + offset);
  }
  for (float number = 1; const auto& [child, isShownAtRest] : choices) {
    // An offset of 2 shows only the second child, showNone matches no number and hides them all,
    // and 0 brings back what was shown at rest.
    if (child) child->SetActive(offset == 0 ? isShownAtRest : offset == number);
    ++number;
  }
}

std::size_t Poser::ChannelFor(const Track& track, Object& root) {
  const Track::Target& target = track.target;
  // The size before adding is the index the new channel will get. Indices are stored because the
  // vector may move its channels as it grows.
  const auto [entry, isNew] = channelByTarget.try_emplace(target, channels.size());
  if (!isNew) return entry->second;

  Object* part = target.part.empty() ? &root : root.Find(target.part);
  if (!part) track.source.Fail(fmt::format("there is no part \"{}\"", target.part));
  Channel& channel = channels.emplace_back(target, *part);
  channel.member = Member(*part, target.property);
  if (channel.member) {
    // Recorded only when the channel is made, so clips bound later share this rest even if the
    // part has moved since.
    channel.rest = *channel.member;
  } else if (channel.IsChoice()) {
    for (const auto& child : part->Children()) channel.choices.emplace_back(*child, child->IsActive());
  } else if (target.property != Property::Shape) {
    track.source.Fail("the part has no such property");
  } else {
    const Mesh* mesh = part->Get<Mesh>();
    if (!mesh || target.shape >= mesh->ShapeCount()) track.source.Fail("the part has no such blend shape");
    channel.rest = mesh->ShapeWeight(target.shape);
  }
  return entry->second;
}

void Poser::Bind(const Clip& clip, Object& root) {
  const auto [entry, isNew] = channelsByClip.try_emplace(&clip);
  if (!isNew) return;
  for (const Track& track : clip.tracks) {
    // The indices follow the order of the clip's tracks, and Sample walks both side by side.
    entry->second.push_back(ChannelFor(track, root));
    for (const Track::Key& key : track.keys) {
      // Checked here so that a wrong child name fails at binding and not in the middle of play. An
      // empty name is allowed and means no child.
      if (!key.child.empty() && channels[entry->second.back()].ChoiceOf(key.child) == showNone) {
        track.source.Fail(fmt::format("the part has no child \"{}\"", key.child));
      }
    }
  }
}

void Poser::Sample(const Clip* clip, float time, Pose& pose) const {
  // Channels that the clip does not name stay at 0, which is rest.
  pose.assign(channels.size(), 0);
  if (!clip) return;
  auto index = channelsByClip.at(clip).begin();
  for (const Track& track : clip->tracks) {
    const Channel& channel = channels[*index];
    // A factor is kept as its difference from 1: a scale track at 1.5 is stored as 0.5, and Apply
    // turns a rest of 2 into 2 * 1.5 = 3.
    pose[*index++] = channel.IsChoice() ? channel.ChoiceOf(track.KeyAt(time).child)
                                        : track.ValueAt(time) - (channel.IsFactor() ? 1.f : 0.f);
  }
}

void Poser::Blend(const Pose& from, float t, Pose& to) const {
  for (std::size_t i = 0; i < from.size(); ++i) {
    // There is nothing halfway between two children, so a choice takes the new pose's value at
    // once.
    if (!channels[i].IsChoice()) to[i] = Mix(from[i], to[i], t);
  }
}

void Poser::Stack(const Pose& upper, Pose& pose) const {
  for (std::size_t i = 0; i < upper.size(); ++i) {
    // A 0 leaves the lower pose as it is, which matters for choices, where it would otherwise undo
    // the child picked below.
    if (upper[i] == 0) continue;
    if (channels[i].IsChoice()) {
      pose[i] = upper[i];
    } else {
      // Factors multiply: 0.5 over 0.2 gives 0.2 + 0.5 * 1.2 = 0.8, the same as 1.2 * 1.5 = 1.8
      // times rest.
      pose[i] += channels[i].IsFactor() ? upper[i] * (1 + pose[i]) : upper[i];
    }
  }
}

void Poser::Apply(const Pose& pose) const {
  for (std::size_t i = 0; i < pose.size(); ++i) channels[i].Apply(pose[i]);
}

}  // namespace zib
