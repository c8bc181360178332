/*
 * Spawns short-lived children that animate and then destroy themselves, so callers keep nothing
 * and clear nothing away. Points, Coins and Seconds only pick a tone and a picture for Float, and
 * each note, burst or flash ends in FadeAway. Shake stands apart: it moves an object of the
 * caller's and puts it back.
 */
#include "minigames/frame/Feedback.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Display.h"
#include "engine/render/Particles.h"

namespace zib {
namespace {

constexpr float floatTime = 0.9f;
constexpr float floatRise = 110;
constexpr float longestBurst = 3;

// The sign is written for gains as well: 2 gives "+2", -10 gives "-10" and 0 gives "+0".
std::string Signed(int amount) { return fmt::format("{:+}", amount); }

void FadeAway(Object& object, float delay, float duration) {
  FadeTo(object, 0, {.duration = duration, .delay = delay, .onComplete = [&object] { object.Destroy(); }});
}

}  // namespace

void Feedback::Points(int amount, Vec2 at) {
  Burst(at);
  Float(Signed(amount), at, Tone::Selected);
}

void Feedback::Coins(int amount, Vec2 at) { Float(Signed(amount), at, Tone::Reward, KitPicture("coin")); }

void Feedback::Seconds(int amount, Vec2 at) {
  Float(Signed(amount), at, amount < 0 ? Tone::Warning : Tone::Go, "Atlas/Frame/clock");
}

void Feedback::Float(std::string text, Vec2 at, Tone tone, std::string picture) {
  constexpr float side = 60;
  constexpr float letterWidth = 26;
  // "+2" takes 26 * 2 + 36 = 88, and from 11 characters on the width stays at 320. The size counts
  // bytes, so a letter outside ASCII counts more than once.
  const float textWidth = std::min(letterWidth * static_cast<float>(text.size()) + 36, 320.f);
  const float lead = picture.empty() ? 0 : side * 0.6f;
  // How far from the middle the note may stand and still fit. At its widest it takes 320 + 60 + 36
  // = 416, and the display must be at least that wide, or the clamp's limits would cross.
  const float reach = (Display::width - textWidth - side - lead) / 2;

  Object& note = GetObject().AddChild({.at = {std::clamp(at.x, -reach, reach), at.y}});
  // The white pill is 8 larger each way than the coloured one over it, which leaves a border of 4.
  AddPill(note, {0, 0}, {textWidth + lead + 8, side + 4}, palette::white);
  AddPill(note, {0, 0}, {textWidth + lead, side - 4}, palette::Main(tone));
  if (!picture.empty())
    AddImage(note, {.picture = std::move(picture), .at = {-textWidth / 2, 0}, .size = Vec2{side * 1.15f}});
  AddLabel(note, {"game.note", std::move(text), {lead / 2, 1}, {textWidth - 16, side}, TextOn(tone, 42)});
  PopIn(note);
  MoveTo(note, note.position + Vec2{0, floatRise}, {.duration = floatTime, .ease = Ease::OutCubic});
  // The fade fills the last quarter of the rise, so both end at 0.9 seconds and the note goes.
  FadeAway(note, floatTime * 0.75f, floatTime * 0.25f);
}

void Feedback::Burst(Vec2 at, std::string effect) {
  Object& burst = GetObject().AddChild({.at = at});
  burst.Add<Particles>(std::move(effect)).Play();
  FadeAway(burst, longestBurst, 0.1f);
}

void Feedback::Mistake() {
  const Vec2 screen = GetEngine().display.View().Size();
  FadeAway(AddImage(GetObject(), {.picture = "Atlas/Frame/flush", .size = screen}).GetObject(), 0.1f, 0.4f);
}

void Shake(Object& object, Vec2 reach) {
  constexpr float swings = 7;
  // A child of its own carries the tween, so that shakes add up and each takes back what it moved.
  Object& shaker = object.AddChild();
  Tween(shaker, TweenChannel::Other, {.duration = 0.4f, .onComplete = [&shaker] { shaker.Destroy(); }},
        [&object, &shaker, reach](float t) {
          // The sine makes three and a half swings while 1 - t damps them, and at t = 1 the offset
          // is zero. Only the change since the last step is added, so any other movement of the
          // object is kept.
          const Vec2 offset = reach * (1 - t) * std::sin(swings * pi * t);
          object.position += offset - std::exchange(shaker.position, offset);
        });
}

}  // namespace zib
