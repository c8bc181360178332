/*
 * Turns the wheel frame by frame and pays for the segment on which it stops. Spin starts the Turn
 * routine, which ends on a whole number of segments and passes the one under the pointer to
 * Reward. A saved flag tells whether the next spin is free; while it is not, a countdown ticks
 * each second and sets it free at the end.
 */
#include "rewards/funfair/Wheel.h"

#include "engine/Engine.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

using Prize = WheelSegment::Prize;

Prize ReadPrize(const Data& name) {
  // The order must match the Prize enum, because the index found is cast to it: "coins" is at 1,
  // which is Prize::Coins.
  constexpr std::array<std::string_view, 6> names{"diamonds", "coins",  "potionEnergy",
                                                  "stickers", "replay", "nothing"};
  const auto* const found = std::ranges::find(names, name.String());
  if (found == names.end()) name.Fail("is no prize of the wheel");
  return static_cast<Prize>(found - names.begin());
}

}  // namespace

WheelSegment::WheelSegment(const Data& record)
    : name(record["name"].String()),
      picture(record["picture"].String()),
      prize(ReadPrize(record["prize"])),
      amount(prize == Prize::Replay || prize == Prize::Nothing ? 0 : record["amount"].Int(1)) {}

Wheel::Wheel(Wardrobe& wardrobe, const Data& tuning)
    : wardrobe(wardrobe),
      pet(wardrobe.pet),
      prefs(pet.shell.prefs),
      curve(ReadEase(tuning["curve"])),
      timeSpin(tuning["timeSpin"].Positive()),
      leastSteps(tuning["leastSteps"].Int(1)),
      mostSteps(tuning["mostSteps"].Int(leastSteps)),
      waitTime(tuning["waitTime"].Int(1)),
      points(pet, tuning["points"].Int(0)),
      timer(pet.shell, "Wheel_Timer") {
  for (const Data& record : tuning["segments"].Items(segmentCount)) segments.emplace_back(record);
}

void Wheel::OnCreate() {
  // Leaving for a game or a visit stops the countdown as going to the background does.
  pet.hub.loader.gameLoading.Connect(*this, [this] { OnPause(true); });
}

void Wheel::Init() {
  if (IsFree()) return;
  timer.Resume(waitTime);
  RunTimer();
}

// The countdown stands still in the background, so the time away is taken off on the way back.
void Wheel::OnPause(bool paused) {
  if (!IsStarted() || IsFree()) return;
  paused ? timer.Save() : Init();
}

// A press during a spin does nothing. IsFree is not asked here, so a spin can also start while the
// countdown runs.
void Wheel::Spin() {
  if (!isSpin) Run(Turn());
}

Routine Wheel::Turn() {
  pet.hub.sound.SpinWheel();
  isSpin = true;
  changed.Raise();
  const float startAngle = angle;
  // Each step is 360 / 8 = 45 degrees: 20 steps make 900, two and a half turns, so a wheel at 0
  // stops at 180, on segment 4.
  const float maxAngle = segmentAngle * GetEngine().random.Int(leastSteps, mostSteps + 1);
  for (float timerSpin = 0; timerSpin < timeSpin; timerSpin += DeltaTime()) {
    TurnTo(startAngle + maxAngle * Eased(curve, timerSpin / timeSpin));
    co_await NextFrame{};
  }
  // The last frame falls short of the full time, so the exact end is set here, before the prize is
  // read.
  TurnTo(startAngle + maxAngle);
  isSpin = false;
  Reward(UnderPointer());
}

void Wheel::TurnTo(float degrees) {
  const WheelSegment* before = &UnderPointer();
  // fmod keeps the sign, so a full turn is added first: -10 becomes 350.
  angle = std::fmod(degrees + 360, 360.f);
  turned.Raise();
  if (&UnderPointer() == before) return;
  pet.hub.sound.Wheel();
  ticked.Raise();
}

const WheelSegment& Wheel::UnderPointer() const {
  // Each segment reaches half its width to either side of its middle. At 350 degrees, 350 / 45
  // rounds to 8, and the remainder brings it back to segment 0.
  return segments[std::lround(angle / segmentAngle) % segmentCount];
}

void Wheel::Reward(const WheelSegment& segment) {
  points.Earn();
  Pay(segment);
  segment.prize == Prize::Nothing ? pet.hub.sound.IAPCancel() : pet.hub.sound.Bonus();
  // IsFree must be read before SetFree changes it. A spin made while the countdown runs leaves
  // that countdown as it is, and a replay starts none.
  if (segment.prize != Prize::Replay && IsFree()) {
    timer.Set(waitTime);
    RunTimer();
  }
  SetFree(segment.prize == Prize::Replay);
  prefs.Add("wheelOfFortune", 1);
  stopped.Raise(segment);
}

void Wheel::Pay(const WheelSegment& segment) {
  switch (segment.prize) {
    case Prize::Diamonds: pet.hub.loader.DiamondsImmediate({.add = segment.amount}); break;
    case Prize::Coins: pet.hub.loader.CoinsImmediate({.add = segment.amount}); break;
    case Prize::PotionEnergy: prefs.Add("PotionEnergy", segment.amount); break;
    case Prize::Stickers:
      prefs.Add("Stickers_Won", segment.amount);
      wardrobe.notifs->InitShopNotifs();
      break;
    case Prize::Replay:
    case Prize::Nothing: break;
  }
}

void Wheel::SetFree(bool isFree) {
  // The saved value is inverted: 0 means that a spin is free.
  prefs.SetInt("WheelCount", isFree ? 0 : 1);
  wardrobe.notifs->InitCasinoNotifs();
  changed.Raise();
}

void Wheel::RunTimer() {
  Every("WheelTimer", 0, 1, [this] { WheelTimer(); });
}

void Wheel::WheelTimer() {
  if (timer.IsOver()) {
    Cancel("WheelTimer");
    return SetFree(true);
  }
  timer.Tick();
  changed.Raise();
}

void Wheel::WheelExit() {
  points.Pay();
  exited.Raise();
}

}  // namespace zib
