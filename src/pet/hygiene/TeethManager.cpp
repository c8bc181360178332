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

// Never none, since only the removal of a spot can end the tartar.
std::set<int> DrawSpots(Random& random, int count) {
  std::set<int> spots;
  for (int spot = 0; spot < count; ++spot) {
    if (random.Int(0, 2) == 1) spots.insert(spot);
  }
  if (spots.empty()) spots.insert(random.Int(0, count));
  return spots;
}

}  // namespace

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
  if (isDirt == std::exchange(row.isDirt, isDirt)) return;
  pet.bar->BarLife(isDirt ? NeedChange{.substract = BarManager::rowShare}
                          : NeedChange{.add = BarManager::rowShare});
}

void TeethManager::InitTartar() {
  const int count = static_cast<int>(dirt.size());
  if (!state.isLaserDirt && prefs.Float(tartarKey) > rules.dirtyAbove) {
    state.isLaserDirt = true;
    state.tartar = DrawSpots(GetEngine().random, count);
    pet.bar->BarLife({.substract = BarManager::tartarShare});
  }
  for (int spot = 0; spot < count; ++spot) dirt[spot]->SetActive(state.tartar.contains(spot));
}

void TeethManager::OnPressTool() { state.IsAnyDirt() ? pet.animation->TeethBrush() : pet.animation->Full(); }

void TeethManager::Clean(TeethRow row) {
  prefs.SetFloat(RowOf(row).timerKey, 0);
  Init();
  rowCleaned.Raise(row);
  GrinIfClean();
}

void TeethManager::RewardBrushing() {
  state.dirtUpperTeethCount = state.dirtLowerTeethCount = 0;
  Reward();
}

void TeethManager::RemoveDirt(int spot) {
  dirt[spot]->Hide();
  state.tartar.erase(spot);
  if (!state.tartar.empty()) return;
  state.isLaserDirt = false;
  prefs.SetFloat(tartarKey, 0);
  pet.bar->BarLife({.add = BarManager::tartarShare});
  Reward();
  GrinIfClean();
}

void TeethManager::Reward() {
  state.isLevelUp = true;
  pet.hub.loader.CoinsImmediate({.add = rules.coins});
  pet.hub.loader.LoadParticle();
  pet.hub.sound.Reward();
  prefs.Add("teethWash", 1);
}

void TeethManager::GrinIfClean() {
  if (!state.IsAnyDirt()) pet.animation->TeethClean();
}

void TeethManager::LevelUp() {
  if (std::exchange(state.isLevelUp, false)) pet.level->BarLevel(rules.points);
}

}  // namespace zib
