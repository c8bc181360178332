/*
 * Runs one level's bonus panel from its first frame until it goes. The constructor fixes the level
 * while state.isLevelUp may still be set, Entries lists what the level brings, and OnStart clears
 * that flag and picks what is shown. Follow and Quit both end in Destroy, which raises the rating
 * or video signal if a level-up ends with the panel.
 */
#include "pet/levels/LevelBonus.h"

#include <fmt/core.h>

#include "pet/levels/LevelManager.h"
#include "pet/levels/LevelMenu.h"

namespace zib {
namespace {

// One for each entry that the panel has room for.
constexpr std::array entryDelays{0.f, 0.2f, 0.4f, 0.5f, 0.7f};
constexpr int asksForRatingAbove = 3;

}  // namespace

// The last panel serves every later level-up as well.
LevelBonus::LevelBonus(Pet& pet, int panelLevel)
    : pet(pet), state(pet.state.level), level(state.isLevelUp ? state.currentLevel : panelLevel) {}

std::vector<LevelEntry> LevelBonus::Entries() const {
  const LevelTable& table = pet.level->table;
  std::vector<LevelEntry> entries{{.name = "stickers",
                                   .picture = "Atlas/Level/Level02/stickers",
                                   .caption = fmt::format("+{}", table.stickers)}};
  if (const std::optional<int> stage = pet.level->GrowthAt(level)) {
    entries.push_back({.name = "growth",
                       .picture = "Atlas/Level/Level01/growth",
                       .caption = Localized(GetObject(), table.StageOf(*stage).growName)});
  }
  pet.levelEntriesWanted.Raise(level, entries);
  // AnimateEntries reads entryDelays by the entry's index, so a sixth entry would read past its
  // end; it is dropped here, after the listeners had their turn.
  entries.resize(std::min(entries.size(), entryDelays.size()));
  return entries;
}

void LevelBonus::OnStart() {
  // Clearing it lets LevelManager::OnUpdate switch its blocker off, while isLevelUpForAds still
  // holds back the next level-up.
  const bool isLevelUp = std::exchange(state.isLevelUp, false);
  widgets.rewardMenu->SetActive(isLevelUp && pet.shell.videos.IsReady());
  pet.level->videoBonusPaid.Connect(*this, [this] { widgets.rewardMenu->Hide(); });
  if (isLevelUp) AnimateEntries();
  widgets.locked->SetActive(level > state.currentLevel);
  // Level 10 shows the diamond and "+10"; level 7 brings no diamonds, so the coin and its video
  // coins show.
  const int diamonds = LevelTable::Diamonds(level);
  (diamonds > 0 ? widgets.diamond : widgets.coin)->Show();
  widgets.bonus->SetText(fmt::format("+{}", diamonds > 0 ? diamonds : pet.level->table.VideoCoins(level)));
}

void LevelBonus::AnimateEntries() {
  for (const Handle<Particles>& burst : widgets.confetti) burst->Play();
  for (std::size_t k = 0; k < widgets.bonusAnimation.size(); ++k) {
    PopIn(*widgets.bonusAnimation[k], entryDelays[k]);
    After("Bonus", entryDelays[k], [this] { pet.hub.sound.Bonus(); });
  }
}

void LevelBonus::Follow(const LevelEntry& entry) {
  Destroy();
  entry.action();
}

void LevelBonus::Quit() {
  pet.levelMenu->SetMapShown(true);
  Destroy();
}

void LevelBonus::Destroy() {
  // Read before the object goes, because OnDestroy clears the flag.
  const bool endsLevelUp = state.isLevelUpForAds;
  GetObject().Destroy();
  pet.hub.loader.ColliderEnable();
  if (!endsLevelUp) return;
  const bool asksForRating = pet.shell.prefs.Int("Rate") == 1 && level > asksForRatingAbove;
  (asksForRating ? pet.ratingWanted : pet.videoWanted).Raise();
}

}  // namespace zib
