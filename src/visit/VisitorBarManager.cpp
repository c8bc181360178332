#include "visit/VisitorBarManager.h"

#include "engine/Engine.h"
#include "pet/AnimationManager.h"
#include "visit/VisitorAnimationManager.h"
#include "visit/VisitorDraws.h"

namespace zib {
namespace {

constexpr float dirtyFrom = 0.5f;
constexpr int oneAsleepIn = 10;

}  // namespace

void VisitorBarManager::Init() {
  Random& random = GetEngine().random;
  visitor.needs = visitor::DrawNeeds(random);
  InitCharacter();
  // A visitor that has eaten its fill looks it, as the player's own pet does.
  ShowBelly(visitor.rig, visitor.needs.foodNow);
  InitDirt();
  visitor.needs.isSleeping = random.Int(0, oneAsleepIn) == 1;
  visitor.needs.isSleeping ? visitor.animation->SleepEntry() : visitor.animation->NoGift();
}

void VisitorBarManager::InitCharacter() {
  const Needs& needs = visitor.needs;
  gauges.food.Follow(needs.foodNow);
  gauges.life.Follow(needs.lifeNow);
  gauges.energy.Follow(needs.energyNow);
  gauges.joy.Follow(needs.joyNow);
}

// Only every other visitor that could do with a bath shows it.
void VisitorBarManager::InitDirt() {
  Resources& resources = GetEngine().resources;
  const bool isDirty = visitor.needs.lifeNow <= dirtyFrom && GetEngine().random.Int(0, 2) == 0;
  visitor.rig.skin->SetTexture("_Dirt", isDirty ? resources.LoadPicture("Character/Dirt/Dirt") : nullptr);
  resources.UnloadUnused();
}

}  // namespace zib
