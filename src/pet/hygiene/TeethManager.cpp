/*
 * Keeps three stored timers, one for each row of teeth and one for the tartar, and turns those
 * past the limit into dirt, textures and losses on the pet's bar. Init brings all of this in line
 * with the timers and may be called again at any time, since the bar moves only when a state
 * changes. Brushing zeroes a row's timer and calls Init; tartar goes spot by spot through
 * RemoveDirt. Both end in Reward.
 */
#include "pet/hygiene/TeethManager.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/levels/LevelManager.h"
#include "shell/TimeCompare.h"

namespace zib {
namespace {

constexpr std::string_view upperKey = "UpperTeethDirt_Time";
constexpr std::string_view lowerKey = "LowerTeethDirt_Time";
constexpr std::string_view tartarKey = "TeethLaserDirt_Time";

// A pet that was woken for this has started to wake by then, and so heeds the call to open wide.
constexpr float mouthOpensAfter = 0.2f;

// Never none, since only the removal of a spot can end the tartar.
std::set<int> DrawSpots(Random& random, int count) {
  std::set<int> spots;
  for (int spot = 0; spot < count; ++spot) {
    // The upper bound is exclusive, as the draw of an index below shows, so a spot has one chance
    // in two.
    if (random.Int(0, 2) == 1) spots.insert(spot);
  }
  if (spots.empty()) spots.insert(random.Int(0, count));
  return spots;
}

}  // namespace

// The flag and the count are references into the saved state, so writing through a Row changes the
// pet itself.
TeethManager::Row TeethManager::RowOf(TeethRow row) const {
  if (row == TeethRow::Upper) {
    return {upperKey, "Character/Teeth/UpperTeeth", *pet.rig.upperTeeth, state.isUpperTeethDirt,
            state.dirtUpperTeethCount};
  }
  return {lowerKey, "Character/Teeth/LowerTeeth", *pet.rig.lowerTeeth, state.isLowerTeethDirt,
          state.dirtLowerTeethCount};
}

void TeethManager::Soil(float seconds) {
  for (const std::string_view key : {upperKey, lowerKey, tartarKey}) {
    prefs.SetFloat(key, TimerAfter(prefs.Float(key), seconds));
  }
}

void TeethManager::Init() {
  InitRow(RowOf(TeethRow::Upper));
  InitRow(RowOf(TeethRow::Lower));
  InitTartar();
  GetEngine().resources.UnloadUnused();
}

void TeethManager::InitRow(const Row& row) {
  const bool isDirt = prefs.Float(row.timerKey) > rules.dirtyAbove;
  row.material.SetTexture("_MainTex",
                          GetEngine().resources.LoadPicture(row.picture + (isDirt ? "Dirt" : "")));
  // A row that stays dirty costs its share once, however often Init runs, and gives it back once
  // when it turns clean.
  if (isDirt == std::exchange(row.isDirt, isDirt)) return;
  pet.bar->BarLife(isDirt ? NeedChange{.substract = BarManager::rowShare}
                          : NeedChange{.add = BarManager::rowShare});
}

void TeethManager::InitTartar() {
  const int count = static_cast<int>(dirt.size());
  // Spots are drawn only when tartar first appears. Later calls show what is left of that draw, so
  // half-finished work is kept.
  if (!state.isLaserDirt && prefs.Float(tartarKey) > rules.dirtyAbove) {
    state.isLaserDirt = true;
    state.tartar = DrawSpots(GetEngine().random, count);
    pet.bar->BarLife({.substract = BarManager::tartarShare});
  }
  for (int spot = 0; spot < count; ++spot) dirt[spot]->SetActive(state.tartar.contains(spot));
}

void TeethManager::TeethEnter() {
  pet.animation->Place(Spot::BathTeeth);
  if (state.IsAnyDirt()) After("OpenMouth", mouthOpensAfter, [this] { OpenMouth(); });
}

void TeethManager::OpenMouth() {
  pet.hub.sound.TeethDirt();
  pet.animation->TeethBrush();
}

void TeethManager::TeethExit() {
  // Leaving within the delay must not open the mouth after the page has closed.
  Cancel("OpenMouth");
  pet.animation->TeethBrushExit();
  pet.animation->TeethFinish();
  // One flag serves both rewards, so a visit that finishes the rows and the tartar pays the points
  // once.
  if (std::exchange(state.isLevelUp, false)) pet.level->BarLevel(rules.points);
}

void TeethManager::OnPressLaser() {
  pet.hub.sound.Vacuum();
  ReactToTool();
}

void TeethManager::ReactToTool() { state.IsAnyDirt() ? pet.animation->TeethBrush() : pet.animation->Full(); }

void TeethManager::Clean(TeethRow row) {
  prefs.SetFloat(RowOf(row).timerKey, 0);
  Init();
  rowCleaned.Raise(row);
}

void TeethManager::RewardBrushing() {
  state.dirtUpperTeethCount = state.dirtLowerTeethCount = 0;
  Reward();
}

void TeethManager::RemoveDirt(int spot) {
  pet.hub.sound.Gift();
  dirt[spot]->Hide();
  state.tartar.erase(spot);
  if (!state.tartar.empty()) return;
  // The flag falls and the timer is zeroed together, or the next Init would draw new tartar.
  state.isLaserDirt = false;
  prefs.SetFloat(tartarKey, 0);
  pet.bar->BarLife({.add = BarManager::tartarShare});
  Reward();
}

void TeethManager::Reward() {
  state.isLevelUp = true;
  pet.hub.loader.CoinsImmediate({.add = rules.coins});
  pet.hub.loader.LoadParticle();
  pet.hub.sound.Reward();
  if (!state.IsAnyDirt()) pet.animation->TeethClean();
  prefs.Add("teethWash", 1);
}

}  // namespace zib
