/*
 * Turns earned points into a moving bar and, once it is nearly full, into a level-up. BarLevel
 * stores points and sets levelToReach to dueAt, which makes OnUpdate work out the real fraction
 * and move the bar towards it. ReachNextLevel then raises the level in memory and starts the
 * LevelSequence, which later calls NewLevel to pay and store it. Until the bonus panel has gone,
 * the two flags in LevelState keep OnUpdate from starting another.
 */
#include "pet/levels/LevelManager.h"

#include "engine/animation/Ease.h"
#include "pet/levels/LevelGift.h"
#include "pet/levels/LevelSequence.h"
#include "shell/Growth.h"

namespace zib {
namespace {

constexpr int longSleepAbove = 25;
constexpr int goodPlayAbove = 5;

constexpr float barSpeed = 0.5f;
constexpr float barFullAbove = 0.9f;
constexpr float flickerSpeed = 20;
constexpr float flickerSwing = 1.5f;

}  // namespace

LevelManager::LevelManager(Pet& pet, LevelTable table, Object& avoidDoubleClick)
    : table(std::move(table)),
      pet(pet),
      state(pet.state.level),
      prefs(pet.shell.prefs),
      bar(pet.hub.screen.levelBar),
      avoidDoubleClick(avoidDoubleClick) {}

void LevelManager::OnCreate() {
  // A sequence that the last scene left unfinished is dropped; unless it had paid, it is due again.
  state = {.currentLevel = std::max(prefs.Int("Level"), 1), .levelProgress = prefs.Int("BarLevel")};
  GetBoostValue();
  FindWaitingLevelUp();
  // Comes after FindWaitingLevelUp, which may have moved currentLevel; the label below depends on
  // that too.
  levelToReach = table.Fraction(state.currentLevel, state.levelProgress);
  ShowLevel();
}

void LevelManager::Migrate() {
  if (prefs.Int("LevelProgress") >= Shell::levelProgressUpdateVers) return;
  prefs.SetInt("LevelProgress", Shell::levelProgressUpdateVers);
  // The end of the current level gives a fraction of 1, so a player with an older stored version
  // gets one level-up.
  SetPoints(table.End(state.currentLevel));
  levelToReach = LevelTable::dueAt;
}

void LevelManager::FindWaitingLevelUp() {
  const std::optional<int> level = table.LevelToLeave(state.currentLevel, state.levelProgress);
  pet.shell.isWaitingLevelUp = level && IsDue();
  if (!pet.shell.isWaitingLevelUp) return;
  // Skips levels in memory only, so that one level-up catches up with points far ahead; the stored
  // level follows in NewLevel.
  state.currentLevel = *level;
  avoidDoubleClick->Show();
}

void LevelManager::GetBoostValue() { state.boost = std::max(prefs.Float("Level_Boost"), 0.f); }

void LevelManager::SetPoints(int points) {
  state.levelProgress = points;
  prefs.SetInt("BarLevel", points);
}

void LevelManager::BarLevel(int addLevel) {
  // With a boost of 20, 30 points bring 6 more, and 36 are stored.
  const int boostShare = RoundToInt(state.boost / 100 * static_cast<float>(addLevel));
  SetPoints(SaturatingAdd(state.levelProgress, SaturatingAdd(addLevel, boostShare)));
  // Enough to make the bar look again.
  if (addLevel != 0) levelToReach = LevelTable::dueAt;
}

// Pays for the gain over energyDiff and joyDiff but does not move them, so a second call with the
// same values pays again.
void LevelManager::LevelUp() {
  const Needs& needs = pet.state.needs;
  if (needs.isSleeping && needs.energyNow > needs.energyDiff) {
    const int points = SaturateToInt((needs.energyNow - needs.energyDiff) * table.pointsPerEnergy);
    if (points > longSleepAbove) {
      prefs.Add("sleeper", 1);
      pet.longSleepCounted.Raise();
    }
    BarLevel(points);
  }
  if (needs.isPlaying && needs.joyNow > needs.joyDiff) {
    const int points = SaturateToInt((needs.joyNow - needs.joyDiff) * table.pointsPerJoy);
    if (points > goodPlayAbove) prefs.Add("gamer", 1);
    BarLevel(points);
  }
}

bool LevelManager::IsDue() const {
  return !pet.shell.isTutoEnable && !isHeld && table.IsDue(state.currentLevel, state.levelProgress);
}

void LevelManager::OnUpdate() {
  // Points that arrive during a level-up wait until its bonus panel is closed.
  if (state.isLevelUp || state.isLevelUpForAds) return avoidDoubleClick->SetActive(state.isLevelUp);
  // A target at or above dueAt is worked out anew even when the bar is already there, because
  // BarLevel uses that value as a mere signal.
  if (bar->Value() < levelToReach || levelToReach >= LevelTable::dueAt) MoveBar();
  Flicker();
  const bool isDue = levelToReach >= LevelTable::dueAt && IsDue();
  avoidDoubleClick->SetActive(isDue);
  // Can only clear the flag; setting it is left to FindWaitingLevelUp.
  pet.shell.isWaitingLevelUp &= isDue;
  // The level-up waits for the bar to be seen filling: at 0.5 a second, going from 0.4 to 0.9
  // takes a second.
  if (isDue && bar->Value() > barFullAbove) ReachNextLevel();
}

void LevelManager::MoveBar() {
  levelToReach = table.Fraction(state.currentLevel, state.levelProgress);
  if (bar->Value() < levelToReach) bar->SetValue(bar->Value() + barSpeed * DeltaTime());
}

void LevelManager::Flicker() {
  const bool isLevelProgress = bar->Value() < Clamp01(levelToReach);
  // The swing runs to 1.5 and is clamped at 1, so the fill stays invisible for a third of each
  // cycle.
  const float faded = Clamp01(PingPong(GetScene().Now() * flickerSpeed, flickerSwing));
  bar->Fill().color.a = isLevelProgress ? 1 - faded : 1;
}

void LevelManager::ReachNextLevel() {
  // Not stored yet: if the game is killed before NewLevel, the stored level and points make the
  // level-up due again.
  state.currentLevel = SaturatingAdd(state.currentLevel, 1);
  state.isLevelUp = true;
  pet.shell.isWaitingLevelUp = false;
  levelToReach = 0;
  bar->SetValue(0);
  ShowLevel();
  pet.levelSequence->Begin();
}

void LevelManager::NewLevel() {
  const int level = state.currentLevel;
  prefs.Add("Stickers_Won", table.stickers);
  pet.hub.loader.CoinsImmediate({.add = table.Coins(level)});
  pet.gift->Fill(LevelTable::Diamonds(level));
  // From the top level on, all levels share one span, so the points go back to its start; below
  // it, surplus points carry over.
  if (level >= LevelTable::topLevel) SetPoints(table.Start(level));
  prefs.SetInt("Level", level);
  state.isLevelUpForAds = true;
  pet.badgesWentStale.Raise();
  // Raised last, so listeners find the rewards paid and the level stored.
  pet.levelReached.Raise(level);
}

void LevelManager::PayVideoBonus() {
  pet.hub.loader.CoinsImmediate({.add = table.VideoCoins(state.currentLevel)});
  videoBonusPaid.Raise();
}

std::optional<int> LevelManager::GrowthAt(int level) const {
  return growth::IsPotionForm(growth::Stored(prefs)) ? std::nullopt : LevelTable::StageAt(level);
}

}  // namespace zib
