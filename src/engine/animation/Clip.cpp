/*
 * Builds clips from their definitions and finds a track's value at any time between its keys. One
 * entry under `tracks` can yield several tracks, one for each part and property that its name
 * covers. A clip then borrows tracks from the clips it lists in `with`, which are read on demand
 * whatever their order in the set. Sampling relies on each track having at least one key and on
 * key times that strictly rise, and ReadKeys refuses data that breaks either rule.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

#include <cctype>
#include <ranges>

namespace zib {
namespace {

using Property = Track::Property;

// The name "body+head.scale" gives four targets, scaleX and scaleY for both parts, while a plain
// "x" moves the animated object itself.
std::vector<Track::Target> ReadTargets(const Data& track) {
  constexpr std::pair<std::string_view, Property> properties[] = {
      {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
      {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"scale", Property::ScaleX},
      {"scale", Property::ScaleY},  {"alpha", Property::Alpha},   {"shape", Property::Shape},
      {"show", Property::Show},     {"z", Property::Z},           {"pitch", Property::Pitch},
      {"yaw", Property::Yaw},       {"roll", Property::Roll},     {"scaleZ", Property::ScaleZ},
      {"size", Property::ScaleX},   {"size", Property::ScaleY},   {"size", Property::ScaleZ}};
  const std::string_view name = track.Key();
  const std::size_t dot = name.rfind('.');
  // Without a dot, `dot` is npos and adding 1 wraps to 0, so the whole name is the property.
  std::string_view word = name.substr(dot + 1);
  int shape = 0;
  // Only one digit is taken off: "shape2" is shape 2 and "shape" is shape 0, but "shape12" leaves
  // "shape1", which is not a known property and fails.
  if (word.starts_with("shape") && std::isdigit(word.back())) {
    shape = word.back() - '0';
    word.remove_suffix(1);
  }

  std::vector<std::string> parts;
  if (dot != std::string_view::npos) {
    for (const auto part : name.substr(0, dot) | std::views::split('+'))
      parts.emplace_back(part.begin(), part.end());
  }
  if (parts.empty()) parts.emplace_back();

  std::vector<Track::Target> targets;
  for (const std::string& part : parts) {
    // The search goes on after a match, because words such as "scale" and "size" stand in the
    // table once for each property they set.
    for (const auto& [known, property] : properties) {
      if (known == word) targets.push_back({part, property, shape});
    }
  }
  if (targets.empty()) track.Fail("does not end in a known property");
  return targets;
}

Track::Key ReadKey(float time, const Data& value, Property property) {
  if (property == Property::Show) return {.time = time, .child = value.String()};
  return {.time = time, .value = value.Float()};
}

// The curve passes through a key at the harmonic mean of the slopes on either side, and rests at a turn.
void SmoothSlopes(std::vector<Track::Key>& keys) {
  const auto slope = [&](std::size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  // The first and last keys keep slope 0, so a smooth motion starts and ends at rest.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = slope(i - 1);
    const float after = slope(i);
    // Slopes of 1 and 3 give 1.5. When the signs differ or one side is flat the slope stays 0,
    // which keeps the curve from swinging past the key.
    if (before * after > 0) keys[i].slope = 2 * before * after / (before + after);
  }
}

std::vector<Track::Key> ReadKeys(const Data& track, Property property) {
  // A bare value instead of a list is a single key, and so holds for the whole clip.
  if (!track.IsArray()) return {ReadKey(0, track, property)};
  std::vector<Track::Key> keys;
  for (const Data& def : track.Items()) {
    const auto fields = def.Items();
    if (fields.size() < 2 || fields.size() > 3) def.Fail("must be [time, value] or [time, value, ease]");
    // Equal times would make SmoothSlopes and ValueAt divide by zero.
    if (!keys.empty() && fields[0].Float() <= keys.back().time) def.Fail("must come after the key before it");
    keys.push_back(ReadKey(fields[0].Float(), fields[1], property));
    if (fields.size() == 3) keys.back().ease = ReadEase(fields[2]);
  }
  if (keys.empty()) track.Fail("must have a key");
  SmoothSlopes(keys);
  return keys;
}

}  // namespace

const Track::Key& Track::KeyAt(float time) const {
  // The search skips the first key, so there is always one to step back to. With keys at 0, 1 and
  // 2, time 1 gives the key at 1 and time -5 the key at 0.
  return *std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time));
}

float Track::ValueAt(float time) const {
  const Key& from = KeyAt(time);
  if (&from == &keys.back() || time <= from.time) return from.value;
  const Key& to = *std::next(&from);
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // An ease shapes the stretch that ends at its key, so one on the first key has no effect.
  if (to.ease) return Mix(from.value, to.value, Eased(*to.ease, t));
  // A cubic through both values that has the keys' slopes at its ends. From 0 to 1 over one second
  // with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  return Mix(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

std::shared_ptr<const ClipSet> ClipSet::Load(Resources& resources, std::string_view name) {
  const std::string path = fmt::format("clips/{}", name);
  return resources.Share<ClipSet>(path,
                                  [&] { return std::make_shared<ClipSet>(resources.ReadMembers(path)); });
}

void ClipSet::LoadSoon(Resources& resources, std::string_view name) {
  std::string path = fmt::format("clips/{}", name);
  const Resources& files = resources;
  // The work holds its own copy of the path, since it may run after this function has returned. It
  // refers to the resources, which must outlive it.
  resources.ShareSoon<ClipSet>(path,
                               [&files, path] { return std::make_shared<ClipSet>(files.ReadMembers(path)); });
}

ClipSet::ClipSet(const std::vector<Data>& defs) {
  for (const Data& def : defs) {
    // Read keeps the first clip of a name, so a second definition would otherwise be dropped
    // silently.
    if (std::ranges::count(defs, def.Key(), &Data::Key) > 1) def.Fail("is defined twice");
    Read(def, defs);
  }
}

const Clip& ClipSet::Read(const Data& def, const std::vector<Data>& defs) {
  // The entry may exist already because an earlier clip borrowed from this one. Holding on to it
  // while Read calls itself is sound, as a std::map does not move its elements when others are
  // added.
  const auto [entry, isNew] = clips.try_emplace(def.Key());
  if (!isNew) return entry->second;

  def.AllowOnly({"length", "loop", "with", "tracks", "events"});
  Clip clip{.length = def.Find("length") ? def["length"].Positive() : 0, .loop = def.Bool("loop", false)};
  // Players wrap a looping clip's time by its length, which cannot be 0 for that.
  if (clip.loop && clip.length == 0) def.Fail("cannot loop without a length");
  // The first track for a target wins, so a clip's own tracks override borrowed ones, and clips
  // named earlier in `with` override later ones.
  const auto add = [&](Track track) {
    if (!std::ranges::count(clip.tracks, track.target, &Track::target))
      clip.tracks.push_back(std::move(track));
  };
  for (const Data& track : def.Members("tracks")) {
    for (const Track::Target& target : ReadTargets(track))
      add({target, ReadKeys(track, target.property), track});
  }
  for (const Data& name : def.Items("with")) {
    const auto other = std::ranges::find(defs, name.String(), &Data::Key);
    if (other == defs.end()) name.Fail("is not a clip of this set");
    // Only tracks are borrowed; length, loop and events remain the clip's own.
    std::ranges::for_each(Read(*other, defs).tracks, add);
  }
  for (const Data& event : def.Items("events")) {
    clip.events.push_back({event.Items(2)[0].Float(), event.Items(2)[1].String()});
  }
  return entry->second = std::move(clip);
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

}  // namespace zib
