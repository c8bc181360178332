/*
 * Turns time on a stored timer into dirt on the skin and a loss on the pet's bar, and undoes both
 * when a soaped pet is rinsed. Soap counts the contacts that Rinse demands; Rinse pays coins at
 * once, while the experience waits for BathExit.
 */
#include "pet/hygiene/DirtManager.h"

#include "pet/BarManager.h"
#include "pet/levels/LevelManager.h"
#include "shell/TimeCompare.h"

namespace zib {
namespace {

constexpr std::string_view timerKey = "Dirt_Time";

}  // namespace

void DirtManager::OnStart() {
  prefs.SetFloat(timerKey, TimerAfter(prefs.Float(timerKey), pet.shell.timeDiff));
}

void DirtManager::Init() {
  Resources& resources = GetEngine().resources;
  if (prefs.Float(timerKey) > rules.dirtyAbove) {
    state.isDirt = true;
    pet.bar->BarLife({.substract = BarManager::bodyShare});
    pet.rig.skin->SetTexture("_Dirt", resources.LoadPicture("Character/Dirt/Dirt"));
  } else {
    pet.rig.skin->SetTexture("_Dirt", nullptr);
  }
  resources.UnloadUnused();
}

void DirtManager::Rinse() {
  // The shower calls this again and again while it touches the body, so all but the one finishing
  // call must leave here.
  if (isRewarded || !state.isDirt || state.dirtCount < rules.contacts) return;
  state.dirtCount = 0;
  state.isDirt = false;
  isRewarded = true;
  Reward();
  // Zeroed before Init, which would otherwise find the pet dirty again.
  prefs.SetFloat(timerKey, 0);
  prefs.Add("washTumbit", 1);
  pet.washed.Raise();
  Init();
  pet.bar->BarLife({.add = BarManager::bodyShare});
}

void DirtManager::Reward() {
  pet.hub.loader.CoinsImmediate({.add = rules.coins});
  state.isLevelUp = true;
  if (pet.shell.isTutoEnable) return;
  pet.hub.loader.LoadParticle();
  pet.hub.sound.Reward();
}

void DirtManager::BathExit() {
  if (!pet.shell.isTutoEnable && std::exchange(state.isLevelUp, false)) pet.level->BarLevel(rules.points);
}

}  // namespace zib
