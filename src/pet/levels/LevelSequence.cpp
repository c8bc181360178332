/*
 * Runs a level-up as a chain of delayed calls. Begin picks fireworks or a growth ceremony, and
 * both use ScheduleEnd to open the menu and then call NewLevel. NewLevel clears the stage, has
 * LevelManager pay and store the level, and schedules the centring, the hop and the bonus panel.
 * The level must already be raised in LevelState when Begin runs.
 */
#include "pet/levels/LevelSequence.h"

#include "pet/AnimationManager.h"
#include "pet/CharacterManager.h"
#include "pet/RoomNavigator.h"
#include "pet/levels/LevelGift.h"
#include "pet/levels/LevelManager.h"
#include "pet/levels/LevelMenu.h"

namespace zib {
namespace {

constexpr float whiteningTime = 3;
constexpr float rewardsAt = 3.5f;
constexpr float ceremonyMenuAt = 7.99f;

constexpr float centeringDelay = 0.5f;
constexpr float hopDelay = 1.5f;
constexpr float bonusDelay = 1;

}  // namespace

// The firework takes its parent from the widgets member, which must therefore stay declared before
// it.
LevelSequence::LevelSequence(Pet& pet, SequenceWidgets given)
    : pet(pet),
      loader(pet.hub.loader),
      state(pet.state.level),
      widgets(std::move(given)),
      firework("Particles/Particle - Firework", widgets.particleParent) {}

void LevelSequence::Begin() {
  // A finger that was down before the blocker came on still holds its tool, or strokes the pet.
  GetEngine().touch.Cancel();
  pet.rooms->SetPageAside();
  const std::optional<int> stage = pet.level->GrowthAt(state.currentLevel);
  stage ? BabyOrGrow(*stage) : Level();
}

void LevelSequence::Level() {
  loader.FadeIn(whiteningTime);
  pet.hub.sound.Level();
  firework.Load();
  widgets.levelLabel->SetNumber(state.currentLevel);
  widgets.levelUpAnimation->Play({.showFirst = true, .hideAtEnd = true});
  // The menu opens as the fade completes, and NewLevel fades back half a second later.
  ScheduleEnd(whiteningTime, rewardsAt);
}

void LevelSequence::BabyOrGrow(int stage) {
  pet.hub.sound.BabyOrGrow();
  loader.FadeOut();
  pet.character->PetSleepShow();
  pet.gift->Present();
  // Stored before the level is. After a kill in between, the ceremony is due again and stores the
  // same stage, since StageAt depends on the level alone.
  pet.shell.prefs.SetInt("Character_Grow", stage);
  pet.animation->Tall();
  SetCeremony(true);
  After("ShowGrown", grownAt, [this, stage] { ShowGrown(pet.level->table.StageOf(stage).growName); });
  ScheduleEnd(ceremonyMenuAt, AnimationManager::ceremonyTime);
}

void LevelSequence::ShowGrown(std::string_view textKey) {
  pet.hub.sound.Reward();
  widgets.grownBurst->Play();
  widgets.stageLabel->SetText(Localized(GetObject(), textKey));
  widgets.grownAnimation->Play({.showFirst = true, .hideAtEnd = true});
}

void LevelSequence::SetCeremony(bool on) {
  HomeScreen& screen = pet.hub.screen;
  screen.menus->SetActive(!on);
  // The room is looked up on each call, so it must not change between on and off, or the first one
  // stays hidden.
  screen.roomBG[pet.rooms->Current()]->SetActive(!on);
  screen.levelUpBG->SetActive(on);
  on ? loader.graphics.Load(Graphics::LevelUp) : loader.graphics.Destroy(Graphics::LevelUp);
}

void LevelSequence::ScheduleEnd(float menuAt, float newLevelAt) {
  // Opens on the level just left, so that the icon has a tile to hop from.
  After("EnableLevelMenu", menuAt, [this] { pet.levelMenu->Open(state.currentLevel - 1); });
  After("NewLevel", newLevelAt, [this] { NewLevel(); });
}

// Serves both endings, so it takes down the fireworks and the ceremony whichever was staged.
void LevelSequence::NewLevel() {
  firework.Destroy();
  loader.FadeOut();
  SetCeremony(false);
  pet.gift->ReturnToLivingRoom();
  pet.level->NewLevel();
  After("LevelMenuDelay", centeringDelay, [this] { pet.levelMenu->CenterOn(state.currentLevel); });
  // Level 101 still hops, from tile 100 to 101; from 102 on the icon is already on the last tile,
  // and the bonus comes 1 second after the rewards instead of 2.5.
  if (state.currentLevel > LevelMenu::lastTile) return ScheduleBonus();
  After("PetAnimation", hopDelay, [this] { PetAnimation(); });
}

void LevelSequence::PetAnimation() {
  pet.levelMenu->HopTo(state.currentLevel);
  ScheduleBonus();
}

void LevelSequence::ScheduleBonus() {
  After("ShowBonus", bonusDelay, [this] { pet.levelMenu->ShowBonus(); });
}

}  // namespace zib
