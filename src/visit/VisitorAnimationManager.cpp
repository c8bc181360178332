/*
 * Turns a visitor's level, needs and sleep into parameters and triggers of its animator. OnCreate
 * derives the stage from the level, so the level must be drawn before; the voice's pitch and the
 * placements use that stage. Two timers then repeat the mood and the showing of a need.
 */
#include "visit/VisitorAnimationManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/AnimationManager.h"
#include "visit/VisitorDraws.h"

namespace zib {
namespace {

// The bed, rather than the wardrobe's blanket.
constexpr float inBed = 1;

}  // namespace

void VisitorAnimationManager::OnCreate() {
  NoGift();
  visitor.stage = visitor::StageOf(visitor.level);
  clip.SetFloat("GROW", static_cast<float>(visitor.stage));
  clip.SetFloat("BED", inBed);
  Every("InitIdleAll", 0, AnimationManager::moodPeriod, [this] { InitIdleAll(); });
  Every("RandomAnimation", AnimationManager::firstNeedShown, AnimationManager::needShownEvery,
        [this] { RandomAnimation(); });
}

void VisitorAnimationManager::Place(Spot spot) {
  // The scene opens with the visitor in its place.
  placements.Put(*visitor.rig.character, spot, visitor.stage,
                 GetScene().Now() > 0 ? AnimationManager::moveTime : 0);
}

void VisitorAnimationManager::InitIdleAll() {
  clip.SetFloat("IDLE", static_cast<float>(MoodOf(visitor.needs)));
}

int VisitorAnimationManager::React(std::string_view parameter, int variants) {
  // The upper bound is left out, so 4 variants give 1 to 4. The number is set before the trigger
  // fires, and is returned so that the voice can match the movement.
  const int random = GetEngine().random.Int(1, variants + 1);
  clip.SetFloat(parameter, static_cast<float>(random));
  clip.SetTrigger(fmt::format("{}_ANY_STATE", parameter));
  return random;
}

void VisitorAnimationManager::RandomAnimation() {
  if (IsAsleep() || clip.CurrentState(PetRig::reactionLayer) == "ANIMATION.AWAKE") return;
  const bool isTired = IsTired(visitor.needs);
  const bool isHungry = IsHungry(visitor.needs);
  // When both needs press, a coin decides between them; with hunger alone the coin is not tossed.
  if (isHungry && (!isTired || GetEngine().random.Int(0, 2) == 1)) {
    visitor.voice.Hungry(React("HUNGRY", 4));
  } else if (isTired) {
    visitor.voice.Sleep(React("SLEEP", 4));
  }
}

void VisitorAnimationManager::SleepEntry() {
  // The exchange flips the flag and answers its old value, so the first branch is the waking one.
  if (std::exchange(visitor.state.isSleeping, !visitor.state.isSleeping)) {
    visitor.voice.WakeUp(React("AWAKE", 2));
  } else {
    clip.SetTrigger("SLEEP_ENTRY");
  }
}

void VisitorAnimationManager::NoGift() {
  // Clears a gift trigger that is still pending, so that it cannot fire after this one.
  clip.ResetTrigger("GIFT");
  clip.SetTrigger("NO_GIFT");
}

}  // namespace zib
