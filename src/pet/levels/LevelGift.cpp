/*
 * Keeps a count of diamonds in the preferences and shows it on the cake. Fill adds to the count,
 * OpenGift pays it out and empties it, and OnStart brings the cake out while something is left.
 */
#include "pet/levels/LevelGift.h"

#include <fmt/core.h>

#include "pet/AnimationManager.h"
#include "pet/levels/LevelTable.h"

namespace zib {
namespace {

constexpr std::string_view diamondsKey = "Level_Diamonds_Bonus";
constexpr float atOnce = 10;

}  // namespace

int LevelGift::Diamonds() const { return std::max(pet.shell.prefs.Int(diamondsKey), 0); }

void LevelGift::OnStart() {
  if (pet.shell.isTutoEnable) return;
  if (Diamonds() == 0) return pet.animation->NoGift();
  Show(Diamonds(), atOnce);
}

void LevelGift::Show(int diamonds, float speed) {
  ShowAmount(diamonds);
  widgets.giftAnimation->Play({.speed = speed, .showFirst = true});
  pet.animation->Gift();
}

void LevelGift::ShowAmount(int diamonds) { widgets.diamondsLabel->SetText(fmt::format("+{}", diamonds)); }

void LevelGift::Fill(int diamonds) {
  pet.shell.prefs.SetInt(diamondsKey, SaturatingAdd(Diamonds(), diamonds));
  ShowAmount(Diamonds());
}

void LevelGift::OpenGift() {
  pet.hub.sound.Bonus();
  // Paid before the count is zeroed, since Diamonds reads it back from the preferences.
  pet.hub.loader.DiamondsImmediate({.add = Diamonds()});
  pet.shell.prefs.SetInt(diamondsKey, 0);
  widgets.burst->Play();
  Cake().Hide();
}

void LevelGift::Present() {
  Cake().SetParent(*widgets.beforePodium);
  // With 5 stored and level 10 just reached it shows +15 but stores nothing; Fill adds the 10
  // later.
  Show(SaturatingAdd(Diamonds(), LevelTable::Diamonds(pet.state.level.currentLevel)), 1);
}

void LevelGift::ReturnToLivingRoom() { Cake().SetParent(*pet.hub.screen.roomMenu[Room::Living]); }

}  // namespace zib
