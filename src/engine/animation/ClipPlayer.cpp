/*
 * Moves one clip's time along in the late update and puts the pose sampled at that time on the
 * object. The clip set is loaded by the first Play and then kept. A clip that runs out raises
 * `finished`, while one cut short by disabling is set to its end pose without raising it.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {

void ClipPlayer::Play(std::string_view name, const PlayDef& def) {
  if (def.showFirst) GetObject().Show();
  if (!GetObject().IsActive()) return;
  Resources& resources = GetEngine().resources;
  if (!set) set = ClipSet::Load(resources, setName);
  const Clip* next = set->Find(name);
  if (!next) return resources.ReportMissing(fmt::format("clips/{}/{}", setName, name));

  poser.Bind(*next, GetObject());
  // The time is kept when the same clip is already playing, so a panel that is 0.3 seconds into
  // opening closes from there when played with a negative speed.
  if (!isPlaying || next != clip) time = def.speed < 0 ? next->length : 0;
  clip = next;
  playing = def;
  isPlaying = true;
  Show();
}

void ClipPlayer::OnEnable() {
  if (!playsWhenShown || !IsStarted() || !IsLive()) return;
  Stop();
  Play();
}

// A clip cut short still ends as it was meant to, so that nothing is found half open later.
void ClipPlayer::OnDisable() {
  if (!isPlaying || clip->loop) return;
  time = playing.speed < 0 ? 0 : clip->length;
  Show();
  Stop();
  if (playing.hideAtEnd) GetObject().Hide();
}

void ClipPlayer::OnLateUpdate() {
  if (!isPlaying) return;
  time += DeltaTime() * playing.speed;
  // Rounding down also wraps backward play: with length 2, a time of -0.5 becomes 1.5.
  if (clip->loop) time -= std::floor(time / clip->length) * clip->length;
  time = std::clamp(time, 0.f, clip->length);
  Show();
  // The exact comparison works because the clamp above puts the time precisely on the end.
  if (!clip->loop && time == (playing.speed < 0 ? 0 : clip->length)) Finish();
}

void ClipPlayer::Show() {
  poser.Sample(clip, time, pose);
  poser.Apply(pose);
}

void ClipPlayer::Finish() {
  // Stopped before hiding, so that if hiding leads to OnDisable, it finds nothing left to finish.
  Stop();
  if (playing.hideAtEnd) GetObject().Hide();
  finished.Raise();
}

}  // namespace zib
