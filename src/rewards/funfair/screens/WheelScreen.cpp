/*
 * Builds the wheel's screen and keeps it in step with the wheel through its signals. While the
 * wheel moves, turned rotates the disc and ticked kicks the pointer and swaps the bulbs. When it
 * comes to rest, stopped shows the prize and makes the pet react, and changed decides which spin
 * button is on offer. The spin itself and its outcome belong to the wheel; the parts here only
 * display them or ask for a spin.
 */
#include "rewards/funfair/screens/WheelScreen.h"

#include "engine/animation/Tween.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

using Prize = WheelSegment::Prize;

constexpr Vec2 hubAt{0, 110};
constexpr int bulbCount = 16;
constexpr float bulbRadius = 294;
// The pegs push the pointer's tip to the left.
constexpr float pointerKick = -26;
constexpr float prizeShownFor = 1.8f;
constexpr float prizeRadius = 176;
constexpr float prizeSize = 104;
constexpr Vec2 amountAt{36, -38};

std::string WheelPicture(const char* name) { return std::string("Atlas/Wheel/Wheel/") + name; }

// Each slice is a child of the disc turned to its segment's angle, and its prize sits straight up
// from the centre at prizeRadius. Turning the disc therefore carries all the prizes round with it.
void AddDisc(Object& hub, Wheel& wheel) {
  Object& disc = AddImage(hub, {.picture = "Background/Wheel/disc"}).GetObject();
  std::vector<Handle<Object>> prizes;
  float rotation = 0;
  for (const WheelSegment& segment : wheel.Segments()) {
    Object& slice = disc.AddChild();
    // The exchange hands over the old angle and then steps it, so the slices stand at 0,
    // -segmentAngle, -2 * segmentAngle and so on, in the order of the segments.
    slice.rotation = std::exchange(rotation, rotation - Wheel::segmentAngle);
    Object& prize = slice.AddChild({.at = {0, prizeRadius}});
    AddImage(prize, {.name = "wheel." + segment.name, .picture = segment.picture, .size = Vec2{prizeSize}});
    if (segment.amount > 0)
      AddBadge(prize,
               {.name = "wheel." + segment.name + ".amount",
                .text = std::to_string(segment.amount),
                .at = amountAt,
                .box = {58, 44}},
               Tone::Plain);
    prizes.emplace_back(prize);
  }
  // The prizes stay upright as the wheel turns, so that no amount is ever read upside down.
  const auto turn = [&disc, &wheel, prizes] {
    disc.rotation = wheel.Angle();
    for (const Handle<Object>& prize : prizes) prize->rotation = -(prize->Parent()->rotation + disc.rotation);
  };
  // The wheel may already stand at some angle when the screen is built; without this call the disc
  // would show angle 0 until the next turn.
  turn();
  wheel.turned.Connect(disc, turn);
}

// Every other bulb is lit, and they change places faster while the wheel turns.
void AddBulbs(Object& hub, Wheel& wheel) {
  // 16 bulbs lie 22.5 degrees apart. The loop places every second one, so 8 lit bulbs stand 45
  // degrees apart, with an unlit place midway between neighbours.
  constexpr float spacing = 360.f / bulbCount;
  Object& lit = hub.AddChild();
  for (int i = 0; i < bulbCount; i += 2) {
    AddImage(lit, {.picture = WheelPicture("bulb"), .at = bulbRadius * Direction(spacing * i)});
  }
  // Flips the ring between 0 and 22.5 degrees. As two swaps cancel out, the steady blink and the
  // wheel's ticks can come in any order without the ring drifting.
  const auto swap = [&lit] { lit.rotation = spacing - lit.rotation; };
  lit.Add<Component>().Every("Blink", 0, 0.6f, swap);
  wheel.ticked.Connect(lit, swap);
}

void AddPointer(Object& hub, Wheel& wheel) {
  Object& pointer =
      AddImage(hub, {.name = "wheel.pointer", .picture = WheelPicture("pointer"), .at = {0, 322}})
          .GetObject();
  // The kick is set at once and only the return is eased, so a tick that comes before the 0.3
  // seconds are over throws the pointer out to its full angle again.
  wheel.ticked.Connect(pointer, [&pointer] {
    pointer.rotation = pointerKick;
    RotateTo(pointer, 0, {.duration = 0.3f, .ease = Ease::OutBack});
  });
}

// An amount goes before the kind of prize. Without one, only a replay has words of its own, and
// any other segment reads as no luck.
std::string PrizeText(const Object& anyObject, const WheelSegment& segment) {
  if (segment.amount > 0) return Plus(segment.amount);
  return Localized(anyObject, segment.prize == Prize::Replay ? "Spin again" : "No luck");
}

// The winning segment flashes, and its prize leaps out before the wheel.
void ShowPrize(Object& layer, const WheelSegment& segment) {
  Object& flash = AddImage(layer, {.picture = WheelPicture("flash")}).GetObject();
  FadeTo(flash, 0.1f, {.duration = 0.2f, .repeat = TweenDef::Repeat::PingPong});

  // A replay counts as a win here although it has no amount, so it gets the sunburst and the
  // winning tone.
  const bool isWin = segment.prize != Prize::Nothing;
  Object& prize = layer.AddChild({.at = {0, -50}});
  if (isWin) AddSunburst(prize, {0, 0}, 520);
  AddImage(prize, {.picture = WheelPicture("medallion")});
  AddImage(prize, {.picture = segment.picture, .at = {0, 12}, .size = Vec2{190}});
  AddTitle(prize,
           {.name = "wheel.prize",
            .text = PrizeText(layer, segment),
            .at = {0, -132},
            .box = {segment.amount > 0 ? 200 : 400, 88}},
           isWin ? Tone::Go : Tone::Second);
  PopIn(prize, 0.15f);
}

// The timer's component sits on the layer itself, and clearing destroys only the layer's children,
// so the same layer and timer serve spin after spin.
void AddPrizeLayer(Object& hub, Hub& home, Wheel& wheel) {
  Object& layer = hub.AddChild();
  Component& clock = layer.Add<Component>();
  wheel.stopped.Connect(layer, [&layer, &clock, &home](const WheelSegment& segment) {
    ShowPrize(layer, segment);
    if (segment.prize != Prize::Nothing) home.particle.Play();
    clock.After("Clear", prizeShownFor, [&layer] { layer.DestroyChildren(); });
  });
  // A new spin may start before the prize's time is up; clearing here keeps the old prize from
  // covering the turning wheel.
  wheel.changed.Connect(layer, [&layer, &wheel] {
    if (wheel.IsSpinning()) layer.DestroyChildren();
  });
}

void AddWatcher(Object& root, const Wardrobe& wardrobe, Wheel& wheel) {
  const PetRig rig = AddPlayersPet(root, {-258, -474}, 0.5f, wardrobe);
  wheel.stopped.Connect(root, [clip = rig.clip](const WheelSegment& segment) {
    clip->SetTrigger(segment.prize == Prize::Nothing ? "HURT" : "HAPPY");
  });
}

// Both buttons share one place, and refresh lets at most one show: none during a spin, the spin
// button when a spin is free, the video button otherwise. The video button does not turn the wheel
// itself; it only asks the rewards for a video.
void AddOffers(Object& root, Wheel& wheel, IDManager& rewards) {
  const auto addOffer = [&root](const std::string& name, Tone tone, const std::string& icon,
                                auto onClick) -> Object& {
    return AddButton(root, {.name = name,
                            .at = {0, -412},
                            .size = {310, 124},
                            .tone = tone,
                            .icon = icon,
                            .text = Localized(root, "Spin"),
                            .onClick = onClick})
        .GetObject();
  };
  Object& free = addOffer("wheel.spin", Tone::Go, "Atlas/Funfair/wheel", [&wheel] { wheel.Spin(); });
  Swell(free);
  Object& video =
      addOffer("wheel.video", Tone::Reward, KitPicture("video"), [&rewards] { rewards.VideoRewardWheel(); });
  Label& timer = AddPriceTag(
      root, {.name = "wheel.timer", .icon = "Atlas/Funfair/clock", .at = {0, -296}, .size = {260, 60}});

  const auto refresh = [&wheel, &free, &video, &timer] {
    free.SetActive(!wheel.IsSpinning() && wheel.IsFree());
    video.SetActive(!wheel.IsSpinning() && !wheel.IsFree());
    // The label is one part of the price tag, so its parent is switched to take the clock icon and
    // the plate along with it.
    timer.GetObject().Parent()->SetActive(!wheel.IsFree());
    timer.SetText(wheel.TimeLeft());
  };
  refresh();
  wheel.changed.Connect(root, refresh);
}

}  // namespace

void BuildWheelScreen(Object& root, const Wardrobe& wardrobe, Wheel& wheel, IDManager& rewards) {
  AddImage(root, {.picture = "Background/Wheel/fair"});
  Object& hub = root.AddChild({.at = hubAt});
  AddDisc(hub, wheel);
  AddBulbs(hub, wheel);
  // An invisible button over the wheel's face: its half width of 280 ends just inside the bulbs at
  // 294.
  Button& cap = AddButton(hub, {.name = "wheel.hub", .size = Vec2{560}, .tone = {}});
  AddImage(cap.Face(), {.picture = WheelPicture("cap")});
  // The button stays active when no spin is free, so the check has to be made at the tap.
  cap.clicked.Connect([&wheel] {
    if (wheel.IsFree()) wheel.Spin();
  });
  // The prize layer comes after the disc, the bulbs and the cap, to lie over them, and the pointer
  // comes after the prize.
  AddPrizeLayer(hub, wardrobe.pet.hub, wheel);
  AddPointer(hub, wheel);
  AddWatcher(root, wardrobe, wheel);
  AddOffers(root, wheel, rewards);
}

}  // namespace zib
