/*
 * Runs the four needs through one shared Tick once a second, and lets the gauges glide after them
 * on each update. The needs live in the pet's state, where the level, animation and lamp code read
 * them too. The sleeping and playing flags go to prefs together with the value the spell began at,
 * so its pay outlasts a restart. LevelUp pays only while its flag is set, so it has to run before
 * that flag is cleared.
 */
#include "pet/BarManager.h"

#include "pet/AnimationManager.h"
#include "pet/levels/LevelManager.h"

namespace zib {
namespace {

constexpr float mostFood = 1.5f;
constexpr float markerTime = 3;
constexpr float savePeriod = 10;
constexpr float tooTiredAt = 0.3f;
constexpr float joyPerStroke = 0.1f;
constexpr int pointsPerStroke = 10;
constexpr float strokingPaysBelow = 0.9f;

}  // namespace

NeedSpeeds::NeedSpeeds(const Data& data)
    : foodSpeed(data["foodSpeed"].Positive()),
      joySpeed(data["joySpeed"].Positive()),
      energySpeed(data["energySpeed"].Positive()),
      joyUpSpeed(data["joyUp_Speed"].Positive()),
      energyUpSpeed(data["energyUp_Speed"].Positive()),
      joyUp(data["joyUp"].Int() == 1) {}

// A change makes two passes. Adding 1 to energy reaches 1 from any value, then the inner call
// takes off one more second if the pet is awake. That call carries an empty change, which ends the
// recursion, and beforeMoving sees the changed value there.
void BarManager::Tick(const Bar& bar, NeedChange change, const std::function<void()>& beforeMoving) {
  if (beforeMoving) beforeMoving();
  bar.value = std::clamp(bar.value + bar.perSecond, 0.f, bar.most);
  if (change.add == 0 && change.substract == 0) return;
  bar.value = std::clamp(bar.value + change.add - change.substract, 0.f, bar.most);
  bar.gauge.SetModified(true);
  // Restarts the marker's three seconds, or the timer of an earlier change would put it out too
  // soon. The lambda holds the gauge, a member, because bar is a temporary that is gone by then.
  Cancel(bar.modifiedCall);
  After(bar.modifiedCall, markerTime, [&gauge = bar.gauge] { gauge.SetModified(false); });
  Tick(bar, {}, beforeMoving);
}

void BarManager::BarFood(NeedChange change) {
  Tick({"FoodModified", needs.foodNow, mostFood, -1 / speeds.foodSpeed, gauges.food}, change,
       [this] { pet.animation->Fat(); });
}

void BarManager::BarJoy(NeedChange change) {
  const float perSecond = speeds.joyUp ? 1 / speeds.joyUpSpeed : -1 / speeds.joySpeed;
  Tick({"JoyModified", needs.joyNow, 1, perSecond, gauges.joy}, change);
}

void BarManager::BarEnergy(NeedChange change) {
  const float perSecond = needs.isSleeping ? 1 / speeds.energyUpSpeed : -1 / speeds.energySpeed;
  Tick({"EnergyModified", needs.energyNow, 1, perSecond, gauges.energy}, change);
}

void BarManager::BarLife(NeedChange change) {
  Tick({"LifeModified", needs.lifeNow, 1, 0, gauges.life}, change);
}

void BarManager::Init() {
  if (!pet.shell.isTutoEnable) Load();
  needs.isPlaying |= prefs.Int("Character_IsPlaying") == 1;
  needs.isSleeping |= prefs.Int("Character_IsSleeping") == 1;
  Every("BarJoy", 0, 1, [this] { BarJoy(); });
  Every("BarFood", 0, 1, [this] { BarFood(); });
  Every("BarLife", 0, 1, [this] { BarLife(); });
  Every("BarEnergy", 0, 1, [this] { BarEnergy(); });
  Every("SaveBar", savePeriod, savePeriod, [this] { SaveBar(); });
  prefs.SetFloat("Character_TimeDiff", 0);
  // The starting values are read and the time away applied before LevelUp, which compares joyNow
  // with joyDiff. Clearing isPlaying afterwards keeps the next Init from paying again.
  needs.joyDiff = prefs.Float("Character_JoyDiff");
  needs.energyDiff = prefs.Float("Character_EnergyDiff");
  CatchUp(pet.shell.timeDiff);
  if (!needs.isPlaying) return;
  pet.level->LevelUp();
  SetPlaying(false);
}

// Hygiene comes from the dirt flags and not from prefs, so the dirt and teeth must be brought up
// to date first. A dirty body with clean teeth gives 1/6 + 1/6 + 1/3 = 2/3.
void BarManager::Load() {
  needs.foodNow = prefs.Float("Character_BarFood");
  needs.joyNow = prefs.Float("Character_BarJoy");
  needs.energyNow = prefs.Float("Character_BarEnergy");
  const TeethState& teeth = pet.state.teeth;
  needs.lifeNow = (pet.state.dirt.isDirt ? 0 : bodyShare) + (teeth.isUpperTeethDirt ? 0 : rowShare) +
                  (teeth.isLowerTeethDirt ? 0 : rowShare) + (teeth.isLaserDirt ? 0 : tartarShare);
}

// Applies the whole absence in one step: with a foodSpeed of 3600, 1800 seconds take 0.5 off the
// food.
void BarManager::CatchUp(float seconds) {
  needs.foodNow = std::clamp(needs.foodNow - seconds / speeds.foodSpeed, 0.f, mostFood);
  needs.energyNow =
      Clamp01(needs.energyNow + seconds / (needs.isSleeping ? speeds.energyUpSpeed : -speeds.energySpeed));
  needs.joyNow = Clamp01(needs.joyNow + seconds / (needs.isPlaying ? speeds.joyUpSpeed : -speeds.joySpeed));
}

void BarManager::OnUpdate() {
  gauges.food.Follow(needs.foodNow);
  gauges.life.Follow(needs.lifeNow);
  gauges.energy.Follow(needs.energyNow);
  gauges.joy.Follow(needs.joyNow);
}

void BarManager::Quit() {
  SetPlaying(false);
  SaveBar();
}

void BarManager::SaveBar() {
  prefs.SetFloat("Character_BarFood", needs.foodNow);
  prefs.SetFloat("Character_BarJoy", needs.joyNow);
  prefs.SetFloat("Character_BarEnergy", needs.energyNow);
  prefs.Flush();
}

void BarManager::Sleep() {
  if (pet.shell.isTutoEnable) return pet.tutorialBedtime.Raise();
  if (needs.isSleeping) return WakeUp();
  pet.wentToBed.Raise();
  needs.energyDiff = needs.energyNow;
  prefs.SetFloat("Character_EnergyDiff", needs.energyDiff);
  SetSleeping(true);
}

void BarManager::AwakeIfSleep() {
  if (pet.shell.isTutoEnable || !needs.isSleeping) return;
  WakeUp();
  // Left asleep, the animation would wake at the next bedtime and sleep at the next waking.
  if (pet.state.modes.isSleeping) pet.animation->SleepAnimation();
}

void BarManager::WakeUp() {
  pet.level->LevelUp();
  SetSleeping(false);
}

// LevelUp comes first because it pays for a sleep that leaving cuts short, and SetSleeping(false)
// would forfeit that.
void BarManager::Play() {
  pet.level->LevelUp();
  SetPlaying(true);
  SetSleeping(false);
  prefs.SetFloat("Character_JoyDiff", needs.joyNow);
}

void BarManager::TooTiredToPLay() {
  // Empty handles must go before the loop below dereferences the rest.
  std::erase_if(tiredOverlays, [](const Handle<Object>& overlay) { return !overlay; });
  for (const Handle<Object>& overlay : tiredOverlays) overlay->SetActive(needs.energyNow <= tooTiredAt);
}

void BarManager::CuddleJoy() {
  Every("AddJoy", 0, 1, [this] { AddJoy(); });
}

void BarManager::AddJoy() {
  // Checked before joy rises: at 0.85 this second still pays 10 points, while from 0.9 on stroking
  // only adds joy.
  if (needs.joyNow < strokingPaysBelow) pet.level->BarLevel(pointsPerStroke);
  BarJoy({.add = joyPerStroke});
}

void BarManager::SetSleeping(bool on) {
  needs.isSleeping = on;
  prefs.SetInt("Character_IsSleeping", on);
}

void BarManager::SetPlaying(bool on) {
  needs.isPlaying = on;
  prefs.SetInt("Character_IsPlaying", on);
}

}  // namespace zib
